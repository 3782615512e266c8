// SDL's sound driver calls these two from inline scripts, where the linker does not look.
DEFAULT_LIBRARY_FUNCS_TO_INCLUDE.push('$autoResumeAudioContext', '$dynCall');
