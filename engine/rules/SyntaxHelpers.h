#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Context.h"
#include "syntax/NodeViews.h"
#include "syntax/Tree.h"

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

// The comments held by trivia that a rewrite drops, in source order.
std::vector<std::string_view> commentsIn(std::initializer_list<syntax::Trivia> trivia);

// `node` starting a line of its own, after `comments`, each on a line of its own, and its own leading trivia.
syntax::Node* startingOnItsOwnLine(syntax::Tree& tree, syntax::Node* node,
                                   std::span<const std::string_view> comments = {});

// A copy of `ancestor` in which `descendant`, a node below it, is replaced by `replacement`.
syntax::Node* withDescendantReplaced(syntax::Tree& tree, syntax::Node* ancestor, syntax::Node* descendant,
                                     syntax::Node* replacement);

// Whether the expression, written bare in a statement's header (a condition, a `where` clause), would hand a
// `{` to the statement as its body: a trailing closure or a closure anywhere outside parentheses and
// brackets, as in `f { $0 }.isEmpty` or `{ true }()`.
bool opensBraceOutsideBrackets(syntax::Node* expression);

// Whether the node starts with a regex literal `/…/`, which reads as one only where no expression ends just
// before it: after one, the slash is a division.
bool opensWithBareRegexLiteral(syntax::Node* node);

}  // namespace tresslo::rules

namespace tresslo::rules {

// A copy of `node` whose first present token has the leading trivia `trivia`.
syntax::Node* withLeadingTrivia(syntax::Tree& tree, syntax::Node* node, std::string_view trivia);

// A copy of `node` whose last present token has the trailing trivia `trivia`.
syntax::Node* withTrailingTrivia(syntax::Tree& tree, syntax::Node* node, std::string_view trivia);

// The leading trivia for `successor` when the keyword in front of it goes: the keyword's leading trivia, its
// trailing trivia without the spaces and tabs it starts with (so a comment after the keyword stays), then the
// successor's own leading trivia.
std::string leadingTriviaReplacingKeyword(const syntax::Token* keyword, syntax::Node* successor);

// The tree of `source` parsed on its own, operators folded with the standard table, when it parses without a
// diagnostic; the rules use it to learn how a piece of text they would write reads.
std::optional<syntax::Tree> parseCleanly(std::string_view source);

// The only statement of a tree, or null.
syntax::Node* onlyStatement(const syntax::Tree& tree);

// A copy of `node`, which may belong to another tree, built in `tree`.
syntax::Node* copyInto(syntax::Tree& tree, syntax::Node* node);

}  // namespace tresslo::rules

namespace tresslo::rules {

// All trivia of a subtree's tokens, in source order.
std::string triviaOf(syntax::Node* node);

// What must survive of trivia that a rewrite drops: everything up to the end of its last comment, then the
// line break after that comment when it is a line comment with more trivia after it; empty when there is no
// comment.
std::string commentsOf(std::string_view droppedTrivia);

// `kept` (from commentsOf) put in front of a leading trivia, without doubling the line break between them and
// with a space between a block comment and the token; spaces in front of the first comment are dropped.
std::string joinTrivia(std::string_view kept, std::string_view leading);

// The slot of a declaration's modifier list, and the list.
std::uint32_t modifiersSlot(syntax::Node* decl);
syntax::DeclModifierList modifiersOf(syntax::Node* decl);

// A declaration without the modifier at `index` of its modifier list; the modifier's leading trivia and the
// comments of its other trivia move in front of the token that followed it.
syntax::Node* withoutModifier(syntax::Tree& tree, syntax::Node* decl, std::uint32_t index);

// A declaration with the modifier `keyword`, followed by one space, inserted at `index` of its modifier list;
// it takes over the leading trivia of the token it is put in front of.
syntax::Node* withModifier(syntax::Tree& tree, syntax::Node* decl, std::uint32_t index,
                           syntax::TokenKind keyword);

// The declarations that replace `decl` when the elements of its comma-separated list (the child at
// `listSlot`, of kind `listKind`) are split into `groups`, each element possibly rewritten but still holding
// its trailing comma at `commaSlot`. The first declaration keeps the tokens in front of the list; each later
// one gets copies of them, starts on a line of its own and carries the comments around the comma dropped
// before it. The last element of each group loses its comma.
std::vector<syntax::Node*> splitDeclaration(syntax::Tree& tree, syntax::Node* decl, std::uint32_t listSlot,
                                            syntax::NodeKind listKind, std::uint32_t commaSlot,
                                            const std::vector<std::vector<syntax::Node*>>& groups);

}  // namespace tresslo::rules
