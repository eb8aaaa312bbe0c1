// Game components start here.
