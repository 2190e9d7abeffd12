// The library's own code is the resource that the build adds: the
// translations, at ":/i18n/moonleaf_<code>.qm".
