# Writes PAGE_DIR/service-worker-files.js: the files the service worker keeps for offline play, and
# a version made from their contents, so that a new build replaces the kept copy.
#   cmake -DPAGE_DIR=... -DFILES=a|b|c -P WebCacheList.cmake
string(REPLACE "|" ";" FILES "${FILES}")
set(digests "")
set(names "\"./\"")
foreach(file ${FILES})
  file(SHA256 "${PAGE_DIR}/${file}" digest)
  string(APPEND digests "${digest}")
  string(APPEND names ", \"${file}\"")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 version)
file(WRITE "${PAGE_DIR}/service-worker-files.js"
  "self.KERBSIDE_VERSION = \"${version}\";\nself.KERBSIDE_FILES = [${names}];\n")
