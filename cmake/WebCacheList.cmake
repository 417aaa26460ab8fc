# Writes PAGE_DIR/service-worker-files.js: the files the service worker keeps for offline play (those
# every page needs, and each variant's own), and a version made from all their contents, so that a
# new build replaces the kept copy.
#   cmake -DPAGE_DIR=... -DFILES=a|b -DSINGLE_FILES=c|d -DTHREADED_FILES=e|f -P WebCacheList.cmake
set(digests "")
function(quoted_list out files)
  string(REPLACE "|" ";" files "${files}")
  set(names "")
  foreach(file ${files})
    file(SHA256 "${PAGE_DIR}/${file}" digest)
    string(APPEND digests "${digest}")
    list(APPEND names "\"${file}\"")
  endforeach()
  list(JOIN names ", " names)
  set(${out} "${names}" PARENT_SCOPE)
  set(digests "${digests}" PARENT_SCOPE)
endfunction()
quoted_list(shared "${FILES}")
quoted_list(single "${SINGLE_FILES}")
quoted_list(threaded "${THREADED_FILES}")
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 version)
file(WRITE "${PAGE_DIR}/service-worker-files.js"
  "self.KERBSIDE_VERSION = \"${version}\";\n"
  "self.KERBSIDE_FILES = [\"./\", ${shared}];\n"
  "self.KERBSIDE_VARIANT_FILES = { single: [${single}], threads: [${threaded}] };\n")
