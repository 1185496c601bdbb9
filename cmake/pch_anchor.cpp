// Anchor so every library has at least one source; carries the shared precompiled header.
