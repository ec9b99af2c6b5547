// Resources are compiled in with the .qrc below.
