// Anchor of the library: every folder below adds its own sources.
