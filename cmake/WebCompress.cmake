# Writes a brotli (.br) and a gzip (.gz) copy beside each file of PAGE_DIR, for hosts that serve a
# browser the copy it accepts (tools/serve-web.py, docs/web.md). A copy is made again only when its
# file is newer, and one whose file is gone is removed, so that no stale copy is ever served.
#   cmake -DPAGE_DIR=... -DBROTLI=... -DGZIP=... -P WebCompress.cmake
file(GLOB copies "${PAGE_DIR}/*.br" "${PAGE_DIR}/*.gz")
foreach(copy ${copies})
  string(REGEX REPLACE "\\.(br|gz)$" "" original "${copy}")
  if(NOT EXISTS "${original}")
    file(REMOVE "${copy}")
  endif()
endforeach()
file(GLOB files LIST_DIRECTORIES false "${PAGE_DIR}/*")
# PNG pictures are compressed already.
list(FILTER files EXCLUDE REGEX "\\.(br|gz|png)$")
foreach(file ${files})
  foreach(tool brotli gzip)
    if(tool STREQUAL brotli)
      set(copy "${file}.br")
      set(command "${BROTLI}" --best --force --keep "${file}")
    else()
      set(copy "${file}.gz")
      # -n: no name or time inside, so that the same file always makes the same copy.
      set(command "${GZIP}" -9 -n --force --keep "${file}")
    endif()
    if(NOT EXISTS "${copy}" OR "${file}" IS_NEWER_THAN "${copy}")
      execute_process(COMMAND ${command} RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "${tool} failed on ${file}")
      endif()
      # The tools give the copy its file's time, which would count as stale at the next build.
      file(TOUCH_NOCREATE "${copy}")
    endif()
  endforeach()
endforeach()
