// The system layer's library needs at least one translation unit while its folders fill.
