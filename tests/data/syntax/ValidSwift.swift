// Valid Swift that must parse without diagnostics.
let x = a.b?.c?[0]!.d
let f: (Int) -> (String) -> Void = { a in { b in } }
let t = (a: 1, b: 2).a
let c = cond ? [1] : []
let r = 1...
let r2 = ..<5
_ = arr[...]
let sorted = xs.sorted(by: <)
let y = xs.reduce(0, +)
if case .some(let x) = opt {}
if let x = foo(), x > 0, let y = bar {}
for (i, x) in xs.enumerated() {}
for _ in 0..<10 {}
while let x = it.next() {}
let v: Int = {
    return 1
}()
x.map { $0 }.filter { $0 > 0 }
someFunc(param: { _ in })
let d = [String: Int]()
let e = [Int](repeating: 0, count: 3)
func gen<T: Equatable, U>(_ t: T, _ u: U) -> [T] where U: Hashable { [] }
extension Optional where Wrapped == Int {}
var body: some View { Text("x").padding() }
@propertyWrapper struct W { var wrappedValue: Int }
enum Op: String, CaseIterable { case add = "+", sub = "-" }
let kp = \Person.name
let kp2: KeyPath<A, B> = \.b
let s = """
    Hello \(name)
    """
let raw = #"\d+"#
typealias F = @MainActor @Sendable () async -> Void
let closure: @Sendable (Int) -> Void = { _ in }
func h() throws(MyError) {}
func variadic(_ xs: Int...) {}
let tuple: (Int, String)? = nil
let fnArr: [() -> Void] = []
x = y as! Int
x = y as Int? ?? 0
if #available(iOS 16, *) {} else {}
guard #available(macOS 13, *) else { return }
let a = b is C ? 1 : 0
switch (a, b) { case (0, _), (_, 0): break; case let (x, y) where x == y: break; default: break }
switch x { case is Int: break; case let s as String: print(s); default: () }
do { try f() } catch MyError.bad(let code) {} catch {}
let async = 1
let await2 = async + 1
func `default`() {}
let neg = -x
let not = !flag
let n = x! + y!
self.init(a: 1)
super.viewDidLoad()
p.pointee += 1
let sum = a &+ b
let shifted = a << 2 >> 1
let bits = a & b | c ^ d
print("x", terminator: "")
let dict = ["a": 1, "b": 2,]
let arr = [1, 2, 3,]
func f(_ x: inout [Int]) { x.append(1) }
f(&arr)
let fn = foo(_:bar:)
let m2 = Foo.bar(baz:)
let gen2 = Array<Int>()
let isLess = a < b
if a < b && c > d {}
let cmp = (a < b, c > d)
foo(a < b, c > d)
class D: NSObject { @objc dynamic var v = 0; override init() { super.init() } }
protocol Q { func f() async throws -> Int; var p: Int { get }; init(x: Int); static func make() -> Self }
actor Counter { var value = 0; func inc() { value += 1 } }
Task { await counter.inc() }
Task { @MainActor in update() }
let result = await withTaskGroup(of: Int.self) { group in 0 }
async let a1 = f()
nonisolated(unsafe) var g = 0
public private(set) var p2 = 0
@inlinable public func inl() {}
@discardableResult func dr() -> Int { 0 }
@_spi(Private) public func spi() {}
@frozen public enum Fz { case a }
indirect enum Tree { case leaf, node(Tree, Tree) }
func take(_ x: consuming Foo, _ y: borrowing Foo) {}
struct NC: ~Copyable { deinit {} }
let v2 = x.0 + x.1
let s2 = "\(a)\(b)"
let empty = ""
let unicode = "é\u{301}"
let multi = """
    a \
    b
    """
#if DEBUG
let debug = true
#elseif RELEASE
let debug = false
#endif
func some() -> some Equatable { 1 }
func any(_ x: any P) {}
let existential: any P.Type = T.self
let m3 = [any P]()
if x == .a || x == .b {}
let ternary = a ? b ? c : d : e
let closureInTernary = a ? { 1 } : { 2 }
let chain = a.b(c).d[e].f?.g!
foo.bar = { [unowned self] in self.baz() }
let s3 = #selector(Foo.bar)
let line = #line
let col = #colorLiteral(red: 1, green: 0, blue: 0, alpha: 1)
@main struct App { static func main() {} }
let v3 = try! JSONDecoder().decode(T.self, from: data)
let regexLiteral = /(?<name>\w+)/
for try await line in url.lines {}
if let value {}
guard var value else { return }
let names = y.map(\.name)
let fnRef = Foo.init
let sub = a[b][c]
let int: Int = .zero
let f2 = { (a: Int, b: Int) -> Int in a + b }
let f3: (Int, Int) throws -> Int = { $0 + $1 }
func generic<T>(_: T.Type = T.self) {}
func multiLine(
    a: Int,
    b: Int
) -> Int {
    a
        + b
}
let condition = someValue
    .isEmpty
let fallback = x
    ?? y
foo(bar) { a in
    a
} completion: { b in
    b
}
let value = switch x {
case 1: "one"
default: "other"
}
var computed: Int {
    get async throws { 1 }
}
subscript<T>(key: Key<T>) -> T? { nil }
func operators() {
    let a = b.map(-)
    let c = !d.isEmpty && e
    let f = -(g + h)
    let i = [1, 2].map { -$0 }
}
precedencegroup Exponent { higherThan: MultiplicationPrecedence associativity: right assignment: false }
infix operator **: Exponent
postfix operator ++
prefix func ++ (x: inout Int) -> Int { x += 1; return x }
static func == (lhs: Self, rhs: Self) -> Bool { true }
let dollar = $binding
let projected = _storage
label: while true { continue label }
repeat {} while false
defer { cleanup() }
throw MyError.bad
let value2: [String: Any] = ["key": [1, 2], "other": ["a": nil]]
let nested: [[Int]] = [[1], [2, 3]]
let ranged = array[1..<3]
let closed = array[...2]
@available(*, deprecated, renamed: "newName", message: "use newName")
func oldName() {}
@available(swift, obsoleted: 5.0)
func older() {}
let hex = 0xFF_FF
let float = 1.5e10
let binary = 0b1010
let negative = -1.0
let bools = [true, false]
let optionalChainCall = delegate?.didFinish?(self)
let sendable: @Sendable () -> Void = {}
func escaping(_ completion: @escaping (Result<Int, Error>) -> Void) {}
func autoclosure(_ message: @autoclosure () -> String = "") {}
let generics = Dictionary<String, Array<Int>>()
let closureWithCapture = { [weak self, unowned other = self.other] in }
let inoutClosure: (inout Int) -> Void = { $0 += 1 }
let typeCheck = (value as? [Int])?.first
extension Array where Element: Equatable & Hashable {}
func whereClause<T>(_ t: T) where T: Collection, T.Element == Int {}
let trailingComma = foo(
    a: 1,
    b: 2
)
@attached(member, names: named(foo), arbitrary) public macro M() = #externalMacro(module: "A", type: "B")
#Preview { Text("") }
extension Foo: @retroactive Bar {}
func f() -> sending Foo { x }
let x = y as any P
let g: @isolated(any) () -> Void = {}
if case let x? = y {}
for i in stride(from: 0, to: 10, by: 2) where i % 2 == 0 {}
override public func f() {}
public static let shared = X()
private lazy var lazyValue: Int = { 1 }()
weak var delegate: D?
unowned let owner: Owner
@IBOutlet weak var label: UILabel!
switch t { case (let a?, let b?): break; default: break }
let name = try container.decode(String.self, forKey: .name)
x.y = z ?? w
let (a, b) = t
var (c, d): (Int, Int) = (1, 2)
func pair() -> (a: Int, b: String) { (1, "") }
let blockType: @convention(block) () -> Void = {}
_ = try? x()
guard case .a = x else { return }
let one = { () -> Int in 1 }()
let first = [1, 2].first(where: { $0 > 1 })!
let emoji = "\u{1F600}"
let inoutClosure = { (x: inout Int) in x += 1 }
let nestedGeneric = Array<Array<Int>>()
let meta = Array<Array<Int>>.self
if a < b, c > d {}
class K { init(_ x: Int) { self.x = x }; deinit { print("bye") } }
struct Z { var value: Int { get throws { 1 } } }
let opt: Int?? = nil
let fn: (() -> Void)? = nil
func variadicGeneric<each T>(_ t: repeat each T) where repeat each T: Equatable {}
let dict: [String: (Int) -> Void] = [:]
let arr2 = [[String: Any]]()
let callResult = f()()
let subscripted = matrix[1][2]
let cast = obj as AnyObject
let check = x is Optional<Int>
let keyPathApp = people.map(\.address.city)
let closureArg = list.sorted { $0.name < $1.name }
let trailingAfterSubscript = list[0].map { $0 }
let complex = (a ?? b).map { $0 * 2 } ?? []
let negative = -(-x)
let bitwiseNot = ~mask
let rangeCheck = (1...5).contains(x)
let labelsWithKeywords = f(for: x, in: y, default: z, where: w)
func keywordParams(for x: Int, in y: Int, `default` z: Int) {}
enum Keyword { case `default`, `class`, `self` }
let implicitSelf = .init(value: 1)
let interpolated = "\(x, specifier: "%.2f") and \(y)"
let tuple3 = (x: 1, 2, z: 3)
defer {}
do {}
let x2: Int! = 1
let awaited = try await (a(), b())
let nestedClosure = { { $0 } }
if #unavailable(iOS 15) {}
