# Fails configure at once, with the Debian package to install, when a library that a
# pkg-config link line names is missing. Otherwise the linker fails much later, after most
# of the build, with nothing more than "cannot find -lexpat".

# Debian development packages of the libraries that our dependencies' link lines name.
set(ORVED_LINK_LIBRARY_PACKAGES
  expat=libexpat1-dev X11=libx11-dev freetype=libfreetype-dev png=libpng-dev png16=libpng-dev
  z=zlib1g-dev jpeg=libjpeg62-turbo-dev wmf=libwmf-dev wmflite=libwmf-dev emf2svg=libemf2svg-dev)

# orved_require_link_libraries(<what> <library names...>): each name as in -l<name>.
function(orved_require_link_libraries what)
  set(missing "")
  foreach(name IN LISTS ARGN)
    if(name STREQUAL "m" OR name STREQUAL "dl" OR name STREQUAL "pthread")
      continue()  # parts of libc, always present
    endif()
    unset(found CACHE)
    find_library(found NAMES ${name} NO_CACHE)
    if(NOT found)
      set(package "the development package of lib${name}")
      foreach(pair IN LISTS ORVED_LINK_LIBRARY_PACKAGES)
        string(REPLACE "=" ";" pair "${pair}")
        list(GET pair 0 lib)
        list(GET pair 1 pkg)
        if(lib STREQUAL name)
          set(package "${pkg}")
        endif()
      endforeach()
      list(APPEND missing "  -l${name}: install ${package}")
    endif()
  endforeach()
  if(missing)
    list(JOIN missing "\n" text)
    message(FATAL_ERROR "${what} needs libraries that are not installed:\n${text}\n"
      "Add the package to PACKAGES in the Makefile; `make run` and `make test` install it.")
  endif()
endfunction()
