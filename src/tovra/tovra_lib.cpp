// Anchor of the product variant's library: every folder below adds its own sources.
