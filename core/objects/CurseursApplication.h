#pragma once
// The application's own mouse cursors: their numbers in the screen's cursor
// table and the names of the resources they are loaded from. The user
// interface layer loads and registers them once at start.

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace vsm {

enum TypeCurseurApplication : int16_t {
    crCurseurDoubleClic = 1,
    crCurseurClicDroit = 2,
    crCurseurFlecheAvecPoigneeVersLeBas = 3,
    crCurseurFlecheAvecPoigneeVersLeHaut = 4,
    crCurseurFlecheAvecPoigneeDoubleVerticale = 5,
    crCurseurFlecheAvecPoigneeVersLaDroite = 6,
    crCurseurFlecheAvecPoigneeVersLaGauche = 7,
    crCurseurFlecheAvecPoigneeDoubleHorizontale = 8,
    crCurDeplacerFichier = 9,
    crCurRangerFichier = 10,
    crCurDetruireFichier = 11,
    crCurseurAbsence = 12,
    crCurseurRetard = 13,
    crCurseurEclusion = 14,
    crCurseurSensInterdit = 15,
    crCurseurPinceau = 16,
    crCurseurPinceauBleu = 17,
    crCurseurPinceauMagenta = 18,
    crCurseurPinceauViolet = 19,
    crCurseurPinceauBleuClair = 20,
    crCurseurPinceauOrange = 21,
    crCurseurPinceauRouge = 22,
    crCurseurPinceauVert = 23,
    crCurseurCliclong = 24,
    crCurseurMainOuverte = 25,
    crCurseurCreationCours = 26,
    crCurseurInfirmerie = 27,
    crCurseurClic = 28,
    crCurseurPinceauGris = 29,
    crCurseurAssistantActive = 30,
    crCurseurPeriodeCloturee = 31,
    crCurseurPinceauBlanc = 32,
    crCurseurCtrlClic = 33,
    crCurseurInclureDans = 34,
    crCurseurDeplacerIci = 35,
    crCurseurCalcul2 = 36,
};

struct TCurseurApplication {
    int16_t Numero;
    const char* NomRessource;
};

// The 36 cursors, by number.
std::span<const TCurseurApplication> CurseursApplication();
// The resource name of a cursor number; empty when it is not one of ours.
QString NomRessourceCurseur(int16_t ANumero);

// Loads a cursor from its resource and registers it under its number; a
// missing resource registers no cursor.
using TypeEnregistreurCurseur = void (*)(int16_t ANumero, const QString& ANomRessource);
// Hands every cursor of the table, in order, to AEnregistrer.
void EnregistrerCurseursApplication(TypeEnregistreurCurseur AEnregistrer);

} // namespace vsm
