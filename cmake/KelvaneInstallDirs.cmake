# Where an install puts Kelvane's parts, and the one application id that names
# its desktop entry, metainfo, icon and file type.
include(GNUInstallDirs)

set(KELVANE_APP_ID "org.kelvane.Kelvane")
# The file type of a design file, and the name it gives as its "format"
# (app/designfile/).
set(KELVANE_DESIGN_FORMAT "kelvane-design")
set(KELVANE_DESIGN_MIME_TYPE "application/x-kelvane-design")
# The date of the release named by project(VERSION): the metainfo and the
# manual page carry it.
set(KELVANE_RELEASE_DATE "2026-12-17")
# The icon is drawn as SVG and rendered at these sizes too.
set(KELVANE_ICON_SIZES 16 22 24 32 48 64 128 256)

# The program's own plugins (the NEC-2 check window and any later one). The
# program looks for them relative to its own location, so an install works
# under any prefix and from a DESTDIR staging folder without a run path.
if(WIN32)
    set(KELVANE_INSTALL_PLUGINDIR "${CMAKE_INSTALL_BINDIR}")
else()
    set(KELVANE_INSTALL_PLUGINDIR "${CMAKE_INSTALL_LIBDIR}/kelvane")
endif()

# The same folder as seen from the program's folder, e.g. "../lib/kelvane".
# Computed from the full paths, so an absolute CMAKE_INSTALL_LIBDIR works too.
if(IS_ABSOLUTE "${KELVANE_INSTALL_PLUGINDIR}")
    set(_kelvane_plugindir_full "${KELVANE_INSTALL_PLUGINDIR}")
else()
    set(_kelvane_plugindir_full "${CMAKE_INSTALL_PREFIX}/${KELVANE_INSTALL_PLUGINDIR}")
endif()
file(RELATIVE_PATH KELVANE_PLUGINDIR_FROM_BINDIR
     "${CMAKE_INSTALL_FULL_BINDIR}" "${_kelvane_plugindir_full}")
if(KELVANE_PLUGINDIR_FROM_BINDIR STREQUAL "")
    set(KELVANE_PLUGINDIR_FROM_BINDIR ".")
endif()
unset(_kelvane_plugindir_full)

# kelvane_install_plugin(TARGET): installs one of the program's plugins where
# the program looks for it.
function(kelvane_install_plugin target)
    # Qt comes from the system; a run path would only point somewhere stale.
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "")
    install(TARGETS ${target}
        LIBRARY DESTINATION "${KELVANE_INSTALL_PLUGINDIR}" COMPONENT kelvane
        RUNTIME DESTINATION "${KELVANE_INSTALL_PLUGINDIR}" COMPONENT kelvane)
endfunction()
