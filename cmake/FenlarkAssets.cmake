# Fonts, icons and other build-time assets.
