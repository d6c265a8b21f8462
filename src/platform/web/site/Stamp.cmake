# Puts the page together in SITE from the linked game in LINK and the page's own files in SOURCE.
# The game's script, WebAssembly and data are copied under names that carry a digest of their
# content, so a server may let browsers keep them for good (a new build is new names), and
# index.html is written to load those names. The service worker gets the list of the page's
# files and a name made from their digests, so a new build fills a new cache and drops the old.
file(MAKE_DIRECTORY ${SITE})
file(GLOB old ${SITE}/velvet-orchard.*)
if(old)
  file(REMOVE ${old})
endif()
set(hashed "")
foreach(ext js wasm data)
  file(SHA256 ${LINK}/velvet-orchard.${ext} h)
  string(SUBSTRING ${h} 0 12 h)
  set(name velvet-orchard.${h}.${ext})
  file(COPY_FILE ${LINK}/velvet-orchard.${ext} ${SITE}/${name})
  string(TOUPPER ${ext} key)
  set(VO_${key} ${name})
  list(APPEND hashed ${name})
endforeach()
configure_file(${SOURCE}/index.html ${SITE}/index.html @ONLY)
configure_file(${SOURCE}/icon.svg ${SITE}/icon.svg COPYONLY)
# The home-screen icons some phones want as pictures, drawn from the SVG when a converter is
# there (rsvg-convert, from librsvg2-bin); without them the SVG icon is used. The maskable one
# has the picture inside the middle four fifths, where a phone's mask of any shape leaves it whole.
find_program(RSVG rsvg-convert)
set(icons "")
if(RSVG)
  foreach(size 192 512)
    execute_process(COMMAND ${RSVG} -w ${size} -h ${size} -o ${SITE}/icon-${size}.png ${SITE}/icon.svg)
    string(APPEND icons ",\n    {\"src\": \"icon-${size}.png\", \"sizes\": \"${size}x${size}\", \"type\": \"image/png\"}")
  endforeach()
  execute_process(COMMAND ${RSVG} -w 512 -h 512 -o ${SITE}/icon-maskable-512.png ${SOURCE}/icon-maskable.svg)
  string(APPEND icons ",\n    {\"src\": \"icon-maskable-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\", \"purpose\": \"maskable\"}")
endif()
configure_file(${SOURCE}/icon-maskable.svg ${SITE}/icon-maskable.svg COPYONLY)
configure_file(${SOURCE}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY)
# What the worker keeps for offline play: what a visit fetches itself, so that filling the cache
# after the first visit finds everything in the browser's own cache. The home-screen pictures are
# the browser's to fetch when it installs the page.
set(files index.html manifest.webmanifest icon.svg ${hashed})
set(digest "")
foreach(f ${files})
  file(SHA256 ${SITE}/${f} h)
  string(APPEND digest ${h})
endforeach()
string(SHA256 version "${digest}")
string(SUBSTRING ${version} 0 16 version)
set(list "")
foreach(f ${files})
  if(NOT f STREQUAL "index.html")  # the page is kept as './', the address it is visited at
    string(APPEND list "  './${f}',\n")
  endif()
endforeach()
configure_file(${SOURCE}/sw.js.in ${SITE}/sw.js @ONLY)
