let x = f(a + b * c) { $0 }
