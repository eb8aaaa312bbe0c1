// The engine layer starts here.
