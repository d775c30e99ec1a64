# Sourced by the build scripts. Compiles through ccache, whose cache lives
# outside the clone (~/.cache/ccache, or $CCACHE_DIR), so that the next build
# of the same sources, in this clone or in a fresh one, compiles only what
# changed. Paths under the clone are made relative (base_dir) so that two
# clones share the cache.
#   RP16_COMPILER_CACHE  on (default), off (compile without the cache), or
#                        recache (compile everything for real, through the
#                        same command lines, and store the results)
#
# rp16_compiler_cache_args TOP: prints the cmake arguments, one a line; with
# the cache off they clear a launcher an earlier configure set.
rp16_compiler_cache_args() {
  local top=$1 mode=${RP16_COMPILER_CACHE:-on} launcher=
  if [ "$mode" != off ] && command -v ccache >/dev/null 2>&1; then
    launcher="env;CCACHE_BASEDIR=$top;CCACHE_NOHASHDIR=true;CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-12G}"
    [ "$mode" != recache ] || launcher+=";CCACHE_RECACHE=true"
    launcher+=";ccache"
  fi
  printf '%s\n' "-DCMAKE_C_COMPILER_LAUNCHER=$launcher" "-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher"
}
