#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/Context.h"
#include "syntax/NodeViews.h"

// Syntax questions that several rules ask.
namespace tresslo::rules {

// The first modifier that is an access level (`fileprivate`, `internal`, `package`, `private`, `public`; not
// `open`), or none.
syntax::DeclModifier accessLevelModifier(syntax::DeclModifierList modifiers);

// Whether some modifier's name is one of the keywords.
bool hasModifier(syntax::DeclModifierList modifiers, std::initializer_list<std::string_view> keywords);

// The function's name with its argument labels, as in `f(_:b:)`.
std::string fullFunctionName(syntax::FunctionDecl function);

// Whether the function is marked `@Test` or `@Testing.Test`.
bool isTestFunction(syntax::FunctionDecl function);

// Whether the node is, or lies inside, a function marked `@Test` or `@Testing.Test`.
bool isInTestFunction(syntax::Node* node);

// An identifier's name without the backticks of an escaped identifier.
std::string_view identifierName(const syntax::Token* token);

// Whether an identifier's name could be written without backticks; a raw identifier such as
// `Decoding fails on bad input` is a sentence, not a name in any case style.
bool isPlainIdentifierName(std::string_view name);

// The name of a plain attribute (`@IBOutlet` gives "IBOutlet"); empty for a qualified one.
std::string_view attributeName(syntax::Attribute attribute);

// Whether a rule that leaves tests alone stays silent about the node: the file may import XCTest (or that is
// not decided yet), or the node lies in a test function.
bool isSilencedForTests(const Context& context, syntax::Node* node);

// Decides once per run whether the file imports XCTest (`import XCTest` or a submodule of it, anywhere in the
// file); does nothing when the context already knows.
void setImportsXCTest(Context& context, syntax::Node* sourceFile);

}  // namespace tresslo::rules
