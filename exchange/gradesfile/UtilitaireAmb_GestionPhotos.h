#pragma once
// Photo file names built from a naming scheme, and the photos of a class or a
// group written into a folder.

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TBaseXiAmb;

// The naming schemes: national student number, name then first name, first
// name then name.
enum : uint8_t { NPH_NumeroNational = 0, NPH_NomPrenom = 1, NPH_PrenomNom = 2 };
// The resource kinds of a photo file name.
enum : uint8_t { RPH_Eleve = 0, RPH_Professeur = 1, RPH_Personnel = 2 };

// The file name of the photo of article ANumero ("<name>.jpg"); empty when a
// text it needs is empty, when the scheme gives no name for the kind, or when
// the article does not exist. Characters a file name cannot hold become "_".
bool NomFichierPhoto(TBaseXiAmb* ABase, uint32_t ANumero, uint8_t AGenreRessource, QString& ANom,
                     const QString& ASeparateur, uint8_t ANomenclature);

// Writes the photos of the students of the class (or group) over the school
// year into ARepertoire, created when missing; ANombre grows by one per file
// written. True only when every step succeeded.
bool ExporterPhotosClasse(TBaseXiAmb* ABase, uint32_t AClasse, const QString& ARepertoire, int32_t& ANombre,
                          const QString& ASeparateur, uint8_t ANomenclature);
bool ExporterPhotosGroupe(TBaseXiAmb* ABase, uint32_t AGroupe, const QString& ARepertoire, int32_t& ANombre,
                          const QString& ASeparateur, uint8_t ANomenclature);

} // namespace vsm
