// Placeholder source for an area whose logic target has no file yet.
