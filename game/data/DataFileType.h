#ifndef GAME_DATA_DATAFILETYPE_H
#define GAME_DATA_DATAFILETYPE_H

class BNode;

// The file type of every data file the game reads.
extern const char* const kNomDataFileType;

// Sets the game's data type on a file whose type can be read and differs;
// a file without a readable type is left as it is.
void CorrectDataFileType(BNode* file);

#endif
