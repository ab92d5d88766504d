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

// Whether the node is, or lies inside, a function marked `@Test` or `@Testing.Test`.
bool isInTestFunction(syntax::Node* node);

// Decides once per run whether the file imports XCTest (`import XCTest` or a submodule of it, anywhere in the
// file); does nothing when the context already knows.
void setImportsXCTest(Context& context, syntax::Node* sourceFile);

}  // namespace tresslo::rules
