switch x {
case .a(let y) where y > 0: break
@unknown default: fallthrough
}
