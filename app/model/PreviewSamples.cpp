/*
 * Keeps the Swift sample source that the option and rule previews format, in two constant tables
 * keyed by ConfigKey and RuleKey. Each entry carries its popover size, its text, and how that text
 * becomes the body: used whole, or spliced into the shared person class. previewSample looks a key
 * up through findSample, which builds the body string on each call and returns nothing for a key
 * without an entry. Nothing here formats code; Format prepends the header and hands the body to
 * the engine.
 */
#include "model/PreviewSamples.h"

#include <QSize>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace vexlo {

namespace {

// The class most samples share; their own members follow the initializer.
constexpr std::string_view personClass = R"swift(

class Person: NSObject {

  var name: String
  var age: Int

  init(name: String, age: Int) {
    self.name = name
    self.age = age
  }
)swift";

// Decides how findSample turns an entry's text into a body. personClassMembers lets a sample that
// only adds members skip repeating the class's properties and initializer. wholeBody entries carry
// their own declarations, such as those whose properties, access levels, indentation or
// neighbouring enums and imports differ from personClass.
enum class SampleShape {
  // The text is the whole body.
  wholeBody,
  // The body is the person class, then the text (members that begin with a blank line), then "}".
  personClassMembers,
};

// One table row. Entries are plain aggregates, so both tables can be constexpr, and each text is a
// string_view into a literal with static storage; no memory is allocated until a sample is
// requested.
template <typename Key>
struct SampleEntry {
  // The option or rule this sample previews; findSample's search projects onto this field.
  Key key;
  // The preview's size. findSample converts it to QSizeF, which holds these whole numbers exactly;
  // for example, {520, 441} becomes 520.0 by 441.0.
  QSize size;
  // Only personClassMembers changes the text; any other value takes the else branch and copies the
  // text as it is.
  SampleShape shape;
  // A raw string literal, so tabs, blank lines and irregular spacing reach the engine exactly as
  // typed. The newline right after the opening delimiter belongs to the text, so most bodies begin
  // with an empty line.
  std::string_view text;
};

// Option samples, searched linearly by key. findSample uses only the first entry for a key, and a
// key with no entry gets no sample. The tabWidth entry has empty text, so its body is personClass
// closed by "}", the bare class with its initializer.
constexpr SampleEntry<ConfigKey> optionSamples[] = {
    {ConfigKey::fileScopedDeclarationPrivacy, {520, 441}, SampleShape::wholeBody, R"swift(

fileprivate let peopleCache = NSCache<NSString, Person>()
private let maxPeopleCount = 100

class Person: NSObject {

  var name: String
  var age: Int

  init(name: String, age: Int) {
    self.name = name
    self.age = age
  }
}
)swift"},
    {ConfigKey::indentConditionalCompilationBlocks, {520, 519}, SampleShape::personClassMembers, R"swift(
  override var description: String {
    #if DEBUG
      return ("[DEBUG] \(name)")
    #elseif RELEASE
    return ("[RELEASE] \(name)")
    #endif
  }
)swift"},
    {ConfigKey::indentSwitchCaseLabels, {520, 570}, SampleShape::personClassMembers, R"swift(
  func describeAge() -> String {
    switch age {
    case 0:
    return "Newborn"
    case 1...12:
    return "Child"
    default:
    return "Older"
    }
  }
)swift"},
    {ConfigKey::indentation, {520, 385}, SampleShape::wholeBody, R"swift(

class Person: NSObject {

  var name: String
  var age: Int

  init(name: String, age: Int) {
	self.name = name
	self.age = age
  }
}
)swift"},
    {ConfigKey::lineBreakAroundMultilineExpressionChainComponents,
     {520, 502},
     SampleShape::personClassMembers,
     R"swift(
  func normalizedName() -> String {
    return name
    .trimmingCharacters(
      in: .whitespacesAndNewlines
    )
  }
)swift"},
    {ConfigKey::lineBreakBeforeControlFlowKeywords, {520, 536}, SampleShape::personClassMembers, R"swift(
  func describeAge() -> String {
    if age < 18 {
      return "\(name) is a minor."
    }
    else {
      return "\(name) is an adult."
    }
  }
)swift"},
    {ConfigKey::lineBreakBeforeEachArgument, {820, 512}, SampleShape::wholeBody, R"swift(

class Person: NSObject {
  var name: String
  var age: Int

  init(name: String, age: Int) {
    self.name = name
    self.age = age
  }

  func greet(message: String, punctuation: String, repeatCount: Int, isExcited: Bool) -> String {
    return "Hello"
  }
}
)swift"},
    {ConfigKey::lineBreakBeforeEachGenericRequirement, {940, 468}, SampleShape::personClassMembers, R"swift(
  func mergeWith<T: Sequence, U: Sequence>(_ l: T, _ r: U) where T.Element == String, U.Element == String {
    /* implementation */
  }
)swift"},
    {ConfigKey::lineBreakBetweenDeclarationAttributes, {520, 536}, SampleShape::wholeBody, R"swift(

class Person: NSObject {

  @available(iOS 15, *)
  @discardableResult
  var name: String

  @objc dynamic var age: Int

  init(name: String, age: Int) {
    self.name = name
    self.age = age
  }

  @available(iOS 15, *) @discardableResult
  func nickname() -> String {
    return String(name.prefix(3))
  }
}
)swift"},
    {ConfigKey::lineLength, {1020, 481}, SampleShape::personClassMembers, R"swift(
  func exportProfileJSON(prettyPrinted: Bool, includeAge: Bool, includeName: Bool, includeTimestamp: Bool) -> String {
    return "{}"
  }
)swift"},
    {ConfigKey::maximumBlankLines, {520, 434}, SampleShape::wholeBody, R"swift(


class Person: NSObject {


  var name: String
  var age: Int


  init(name: String, age: Int) {
	self.name = name
	self.age = age
  }
}
)swift"},
    {ConfigKey::multiElementCollectionTrailingCommas, {1020, 519}, SampleShape::personClassMembers, R"swift(
  func favoriteCompanies() -> [String] {
    return [
      "Apple",
      "Microsoft",
      "OpenAI",
    ]
  }
)swift"},
    {ConfigKey::noAssignmentInExpressions, {520, 519}, SampleShape::personClassMembers, R"swift(
  func badExample() {
    return (age = 30)
  }

  func testAssignmentAllowed() {
    XCTAssertNoThrow(age = 30)
  }
)swift"},
    {ConfigKey::prioritizeKeepingFunctionOutputTogether, {720, 452}, SampleShape::personClassMembers, R"swift(
  func betterGreeting<T: StringProtocol>() throws -> T {
    return "Hello, \(name)" as! T
  }
)swift"},
    {ConfigKey::reflowMultilineStringLiterals, {520, 564}, SampleShape::personClassMembers, R"swift(
  func biography() -> String {
    return
      """
      \(name) is a developer\
       who enjoys coding,\
       writing\,
       and solving\
       problems every day.
      """
  }
)swift"},
    {ConfigKey::respectsExistingLineBreaks, {520, 450}, SampleShape::personClassMembers, R"swift(
  func contactInfo() -> String {
    return "Name: \(name), " + "Age: \(age)"
  }
)swift"},
    {ConfigKey::spacesAroundRangeFormationOperators, {520, 580}, SampleShape::personClassMembers, R"swift(
  func childAgesCompact() -> [Int] {
    return Array(0..<13)
  }

  func childAgesSpaced() -> [Int] {
    return Array(0 ..< 13)
  }

  func teenAges() -> [Int] {
    return Array(13...19)
  }
)swift"},
    {ConfigKey::spacesBeforeEndOfLineComments, {720, 420}, SampleShape::wholeBody, R"swift(

class Person: NSObject {
  var name: String  // default = 2 spaces before comment
  var age: Int// 0 spaces before comment (too tight)

  init(name: String, age: Int) {
    self.name = name    // 4 spaces before comment (extra spacing)
    self.age = age
  }

  func birthday() { // 1 space before comment
    age += 1
  }
}
)swift"},
    {ConfigKey::tabWidth, {520, 385}, SampleShape::personClassMembers, ""},
};

// Rule samples, searched the same way. For a rule with no entry, previewSample returns nothing, so
// ruleSample's sampleWithHeader yields an empty FormatSample and the preview is empty. Linter-only
// rules never reach this table, because ruleSample returns their notice first.
constexpr SampleEntry<RuleKey> ruleSamples[] = {
    {RuleKey::AlwaysUseLiteralForEmptyCollectionInit, {420, 568}, SampleShape::personClassMembers, R"swift(
  func friends() -> [Person] {
    let list = [Person]()
    return list
  }

  func tags() -> [String] {
    var values = [String]()
    values.append("swift")
    return values
  }
)swift"},
    {RuleKey::DoNotUseSemicolons, {520, 430}, SampleShape::wholeBody, R"swift(

class Person: NSObject {

  var name: String; var age: Int

  init(name: String, age: Int) {
    self.name = name; self.age = age
  }

  func greet() -> String { return "Hello, \(name)"; }
}
)swift"},
    {RuleKey::GroupNumericLiterals, {520, 508}, SampleShape::personClassMembers, R"swift(
  func bigNumbers() {
    let population = 1000000
    let hexMask = 0xFFFFFFFF
    let bitPattern = 0b11111111000000001111111100000000
    print(population, hexMask, bitPattern)
  }
)swift"},
    {RuleKey::NoAccessLevelOnExtensionDeclaration, {420, 480}, SampleShape::wholeBody, R"swift(

public class Person: NSObject {

  public var name: String
  public var age: Int

  public init(name: String, age: Int) {
    self.name = name
    self.age = age
  }
}

public extension Person {
  func greet() -> String {
    return "Hello, \(name)!"
  }
}
)swift"},
    {RuleKey::NoAssignmentInExpressions, {420, 460}, SampleShape::personClassMembers, R"swift(
  func badExample() -> Int {
    return (age = 30)
  }
)swift"},
    {RuleKey::NoCasesWithOnlyFallthrough, {420, 594}, SampleShape::personClassMembers, R"swift(
  func describeAge() -> String {
    switch age {
    case 0:
      fallthrough
    case 1...12:
      return "Child"
    case 13...19:
      return "Teenager"
    default:
      return "Adult"
    }
  }
)swift"},
    {RuleKey::NoEmptyLinesOpeningClosingBraces, {420, 416}, SampleShape::wholeBody, R"swift(

class Person: NSObject {


  var name: String
  var age: Int

  init(name: String, age: Int) {
    self.name = name
    self.age = age
  }

}
)swift"},
    {RuleKey::NoEmptyTrailingClosureParentheses, {420, 562}, SampleShape::personClassMembers, R"swift(
  func celebrateBirthday(completion: () -> Void) {
    age += 1
    completion()
  }

  func demo() {
    celebrateBirthday() {
      print("\(name) is now \(age) years old")
    }
  }
)swift"},
    {RuleKey::NoLabelsInCasePatterns, {420, 580}, SampleShape::personClassMembers, R"swift(
  func describeAge() -> String {
    switch age {
    case let age:
      return "Age is \(age)"
    case let otherAge:
      return "Other age is \(otherAge)"
    default:
      return "Unknown"
    }
  }

  enum Change {
    case age(value: Int)
  }

  func apply(_ change: Change) {
    switch change {
    case .age(value: let value):
      age = value
    }
  }
)swift"},
    {RuleKey::NoParensAroundConditions, {420, 880}, SampleShape::personClassMembers, R"swift(
  func status() -> String {
    if (age >= 18) {
      return "Adult"
    } else {
      return "Minor"
    }
  }

  func loopOnce() {
    var count = 0
    while (count < 1) {
      count += 1
    }
  }

  func validate() -> Bool {
    guard (name.isEmpty == false) else {
      return false
    }
    return true
  }

  func category() -> String {
    switch (age) {
    case 0:
      return "Newborn"
    default:
      return "Other"
    }
  }
)swift"},
    {RuleKey::NoVoidReturnOnFunctionSignature, {420, 530}, SampleShape::personClassMembers, R"swift(
  func birthday() -> Void {
    age += 1
  }

  func reset() -> () {
    name = ""
    age = 0
  }
)swift"},
    {RuleKey::OmitExplicitReturns, {420, 520}, SampleShape::personClassMembers, R"swift(
  func greet() -> String {
    return "Hello, \(name)!"
  }

  func isAdult() -> Bool {
    return age >= 18
  }
)swift"},
    {RuleKey::OneCasePerLine, {720, 660}, SampleShape::wholeBody, R"swift(

enum Role {
  case student(name: String, age: Int), teacher(subject: String), admin(level: Int)
}

class Person: NSObject {

  var name: String
  var role: Role

  init(name: String, role: Role) {
    self.name = name
    self.role = role
  }

  func describe() -> String {
    switch role {
    case .student(let name, let age):
      return "\(name) is a student, age \(age)"
    case .teacher(let subject):
      return "\(name) teaches \(subject)"
    case .admin(let level):
      return "\(name) is an admin at level \(level)"
    }
  }
}
)swift"},
    {RuleKey::OneVariableDeclarationPerLine, {420, 456}, SampleShape::wholeBody, R"swift(

class Person: NSObject {

  var name: String, age: Int

  init(name: String, age: Int) {
    self.name = name
    self.age = age
  }

  func describe() -> String {
    let prefix = name, suffix = "years old"
    return "\(prefix) is \(age) \(suffix)"
  }
}
)swift"},
    {RuleKey::OrderedImports, {420, 480}, SampleShape::wholeBody, R"swift(
@testable import XCTest

import CoreData
@_implementationOnly import CoreGraphics
import AppKit


class Person: NSObject {

  var name: String
  var age: Int

  init(name: String, age: Int) {
    self.name = name
    self.age = age
  }
}
)swift"},
    {RuleKey::ReturnVoidInsteadOfEmptyTuple, {420, 480}, SampleShape::personClassMembers, R"swift(
  var onReset: (Person) -> () = { _ in }

  func reset() -> () {
    name = ""
    age = 0
    onReset(self)
  }
)swift"},
    {RuleKey::UseEarlyExits, {420, 580}, SampleShape::wholeBody, R"swift(

class Person: NSObject {

  var name: String
  var age: Int

  init(name: String, age: Int) {
	self.name = name
	self.age = age
  }

  func canVote() -> Bool {
	if age >= 18 {
	  if !name.isEmpty {
		return true
	  } else {
		return false
	  }
	} else {
	  return false
	}
  }
}
)swift"},
    {RuleKey::UseExplicitNilCheckInConditions, {420, 640}, SampleShape::wholeBody, R"swift(

class Person: NSObject {

  var name: String?
  var age: Int?

  init(name: String?, age: Int?) {
    self.name = name
    self.age = age
  }

  func hasName() -> Bool {
    if let _ = name {
      return true
    } else {
      return false
    }
  }

  func hasAge() -> Bool {
    guard let _ = age else {
      return false
    }
    return true
  }
}
)swift"},
    {RuleKey::UseLetInEveryBoundCaseVariable, {620, 624}, SampleShape::wholeBody, R"swift(

enum Role {
  case student(String, Int)
  case teacher(String, Int)
}

class Person: NSObject {

  var name: String
  var role: Role

  init(name: String, role: Role) {
    self.name = name
    self.role = role
  }

  func describe() -> String {
    switch role {
    case let .student(subject, years):
      return "\(name) studies \(subject) for \(years) years"
    case let .teacher(subject, years):
      return "\(name) teaches \(subject) for \(years) years"
    }
  }
}
)swift"},
    {RuleKey::UseShorthandTypeNames, {420, 624}, SampleShape::wholeBody, R"swift(

class Person: NSObject {

  var name: String
  var age: Int

  var tags: Array<String>
  var scores: Dictionary<String, Int>
  var nickname: Optional<String>

  init(name: String, age: Int) {
    self.name = name
    self.age = age
    self.tags = Array<String>()
    self.scores = Dictionary<String, Int>()
    self.nickname = Optional<String>.none
  }

  func friends() -> Array<Person> {
    return Array<Person>()
  }

  func add(score: Int, forKey key: String) {
    scores[key] = score
  }
}
)swift"},
    {RuleKey::UseSingleLinePropertyGetter, {420, 590}, SampleShape::personClassMembers, R"swift(
  var isAdult: Bool {
    get {
      return age >= 18
    }
  }

  var greeting: String {
    get {
     return "Hello, \(name)!"
    }
  }
)swift"},
    {RuleKey::UseTripleSlashForDocumentationComments, {420, 480}, SampleShape::wholeBody, R"swift(

class Person: NSObject {

  var name: String
  var age: Int

  /** Creates a new person. */
  init(name: String, age: Int) {
    self.name = name
    self.age = age
  }

  /** Returns a friendly greeting. */
  func greet() -> String {
    return "Hello, \(name)!"
  }
}
)swift"},
    {RuleKey::UseWhereClausesInForLoops, {520, 560}, SampleShape::wholeBody, R"swift(

class Person: NSObject {

  var name: String
  var friends: [String]

  init(name: String, friends: [String]) {
    self.name = name
    self.friends = friends
  }

  func closeFriends() -> [String] {
    var result: [String] = []

    for friend in friends {
      if friend.count > 3 {
        result.append(friend)
      }
    }
    return result
  }
}
)swift"},
};

// Finds the key's entry and assembles its body. The string is built fresh on every call, so
// callers may keep or change it without touching the tables. One template serves both key types
// and is instantiated by the two previewSample overloads.
template <typename Key>
std::optional<PreviewSample> findSample(std::span<const SampleEntry<Key>> entries, Key key) {
  // The projection compares each entry's key member with `key` in table order. ranges::find
  // returns the first match, or end when there is none.
  const auto entry = std::ranges::find(entries, key, &SampleEntry<Key>::key);
  // A missing key is not an error: the caller gets nullopt and decides what to show.
  if (entry == entries.end()) return std::nullopt;
  std::string body;
  if (entry->shape == SampleShape::personClassMembers) {
    // Example, for lineLength: personClass starts with two newlines and ends with the
    // initializer's closing "  }" and a newline. The entry's leading newline then leaves one blank
    // line before the function, and "}\n" closes the class after the function's own closing brace.
    body.append(personClass).append(entry->text).append("}\n");
  } else {
    // wholeBody text is used unchanged, leading newlines included, so such an entry carries its
    // complete declarations itself.
    body.append(entry->text);
  }
  // fromStdString decodes the assembled std::string as UTF-8, and the size is widened to QSizeF
  // for the preview.
  return PreviewSample{QString::fromStdString(body), QSizeF(entry->size)};
}

}  // namespace

// The span views the whole optionSamples array, so a new option's sample needs only a new table
// entry.
std::optional<PreviewSample> previewSample(ConfigKey key) {
  return findSample(std::span<const SampleEntry<ConfigKey>>(optionSamples), key);
}

// The same search over ruleSamples. The key type picks the table, so an option key is never looked
// up among the rules.
std::optional<PreviewSample> previewSample(RuleKey key) {
  return findSample(std::span<const SampleEntry<RuleKey>>(ruleSamples), key);
}

}  // namespace vexlo
