# Removes every file of the page's folder that is not one of the files the
# build makes there, so that what an earlier build left (a font or catalogue
# no longer offered) goes neither into the archive nor into the sizes.
#   cmake -DFOLDER=build-web/orvenna-web-0.1 -DKEEP=folder-files.txt -P prune_folder.cmake
# KEEP lists the folder's files, one a line, relative to it.
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${KEEP} kept)
file(GLOB_RECURSE present RELATIVE ${FOLDER} ${FOLDER}/*)
foreach(file IN LISTS present)
    if(NOT file IN_LIST kept)
        file(REMOVE ${FOLDER}/${file})
    endif()
endforeach()
