# The Windows package: build-windows/orvenna-<version>-windows-x64.zip holding
# one folder with the programs (without their debugging data), the wave files
# and the README.
set(ORVENNA_PACKAGE_NAME orvenna-${PROJECT_VERSION}-windows-x64)
set(ORVENNA_PACKAGE_DIR ${CMAKE_BINARY_DIR}/${ORVENNA_PACKAGE_NAME})
add_custom_target(orvenna_windows_zip
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ORVENNA_PACKAGE_DIR}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVENNA_PACKAGE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:orvenna-win32> $<TARGET_FILE:orvenna-sim> ${ORVENNA_WAVES}
        ${CMAKE_SOURCE_DIR}/src/win32/README.txt ${ORVENNA_PACKAGE_DIR}
    COMMAND ${CMAKE_STRIP} ${ORVENNA_PACKAGE_DIR}/orvenna.exe ${ORVENNA_PACKAGE_DIR}/orvenna-sim.exe
    COMMAND ${CMAKE_COMMAND} -E tar cf ${ORVENNA_PACKAGE_NAME}.zip --format=zip ${ORVENNA_PACKAGE_NAME}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS orvenna-win32 orvenna-sim orvenna_waves
    COMMENT "Packing ${ORVENNA_PACKAGE_NAME}.zip"
    VERBATIM)
