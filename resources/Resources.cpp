// built-in art accessors
