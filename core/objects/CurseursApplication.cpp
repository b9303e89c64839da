#include "core/objects/CurseursApplication.h"

namespace vsm {

namespace {
constexpr TCurseurApplication Curseurs[] = {
    {1, "CurseurDoubleClic"},
    {2, "CurseurClicDroit"},
    {3, "CurseurFlecheAvecPoigneeVersLeBas"},
    {4, "CurseurFlecheAvecPoigneeVersLeHaut"},
    {5, "CurseurFlecheAvecPoigneeDoubleVerticale"},
    {6, "CurseurFlecheAvecPoigneeVersLaDroite"},
    {7, "CurseurFlecheAvecPoigneeVersLaGauche"},
    {8, "CurseurFlecheAvecPoigneeDoubleHorizontale"},
    {9, "CurDeplacerFichier"},
    {10, "CurRangerFichier"},
    {11, "CurDetruireFichier"},
    {12, "CurseurAbsence"},
    {13, "CurseurRetard"},
    {14, "CurseurEclusion"},
    {15, "CurseurSensInterdit"},
    {16, "CurseurPinceau"},
    {17, "CurseurPinceauBleu"},
    {18, "CurseurPinceauMagenta"},
    {19, "CurseurPinceauViolet"},
    {20, "CurseurPinceauBleuClair"},
    {21, "CurseurPinceauOrange"},
    {22, "CurseurPinceauRouge"},
    {23, "CurseurPinceauVert"},
    {24, "CurseurCliclong"},
    {25, "CurseurMainOuverte"},
    {26, "CurseurCreationCours"},
    {27, "CurseurInfirmerie"},
    {28, "CurseurClic"},
    {29, "CurseurPinceauGris"},
    {30, "CurseurAssistantActive"},
    {31, "CurseurPeriodeCloturee"},
    {32, "CurseurPinceauBlanc"},
    {33, "CurseurCtrl+Clic"},
    {34, "CurseurInclureDans"},
    {35, "CurseurDeplacerIci"},
    {36, "CurseurCalcul2"},
};
} // namespace

std::span<const TCurseurApplication> CurseursApplication() { return Curseurs; }

QString NomRessourceCurseur(int16_t ANumero) {
    for (const TCurseurApplication& c : Curseurs)
        if (c.Numero == ANumero)
            return QString::fromLatin1(c.NomRessource);
    return QString();
}

void EnregistrerCurseursApplication(TypeEnregistreurCurseur AEnregistrer) {
    if (!AEnregistrer)
        return;
    for (const TCurseurApplication& c : Curseurs)
        AEnregistrer(c.Numero, QString::fromLatin1(c.NomRessource));
}

} // namespace vsm
