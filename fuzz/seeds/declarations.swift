#if os(iOS)
@available(iOS 15, *)
public final class C<T>: P where T: Q {
  var v: Int { get { 1 } set {} }
}
#endif
