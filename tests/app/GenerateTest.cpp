// Generate.
