let s = #"raw \#(x) "# + "a\(b)c" + """
  multi \
  line
  """
