# Copies every window's folder of descriptions (SOURCE/<window>/*.toml) to TARGET, replacing
# whatever was there.
file(REMOVE_RECURSE ${TARGET})
file(GLOB folders LIST_DIRECTORIES true ${SOURCE}/*)
foreach(folder ${folders})
  if(EXISTS ${folder}/window.toml)
    get_filename_component(window ${folder} NAME)
    file(GLOB files ${folder}/*.toml)
    file(COPY ${files} DESTINATION ${TARGET}/${window})
  endif()
endforeach()
