// card faces
