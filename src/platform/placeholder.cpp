// Platform starts here.
