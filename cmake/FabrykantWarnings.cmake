# Warning flags shared by every target of the project: the one place they are listed.

# fabrykant_warning_flags(<var>): sets <var> to the flags (for the current compiler and options).
function(fabrykant_warning_flags var)
  set(flags "")
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    list(APPEND flags -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # GCC 12 reports impossible overlaps inside std::string at -O3 (GCC bug 105329)
      # and, once optimising, uninitialised reads inside std::variant that cannot happen.
      list(APPEND flags -Wno-restrict $<$<NOT:$<CONFIG:Debug>>:-Wno-maybe-uninitialized>)
    endif()
    if(FABRYKANT_WERROR)
      list(APPEND flags -Werror)
    endif()
  endif()
  set(${var} "${flags}" PARENT_SCOPE)
endfunction()

# fabrykant_warnings(<target>): every source of <target> builds under the flags.
function(fabrykant_warnings target)
  fabrykant_warning_flags(flags)
  target_compile_options(${target} PRIVATE ${flags})
endfunction()

# fabrykant_source_warnings(<source>...): only the named sources build under the flags, for a
# target that also compiles generated code which does not build cleanly under them. Call it from
# the directory that adds the sources.
function(fabrykant_source_warnings)
  fabrykant_warning_flags(flags)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "${flags}")
endfunction()
