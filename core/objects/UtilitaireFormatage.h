#pragma once
// Formatting of telephone numbers, date-format patterns and user-facing texts.

#include "core/objects/Type_TelephonePortable.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TUtilitaireTelephone {
public:
    // Ten digits in five pairs ("01 23 45 67 89") when the number as given
    // holds at most 10 characters; otherwise the trimmed number.
    static QString FormateNumeroDeTelephoneAvecEspaces(const QString& ANumero);
    // "(prefix) number" when asked and the prefix is not empty; empty without a number.
    static QString FormateNumeroDeTelephonePortable(const TypeTelephonePortable& ATelephonePortable,
                                                    bool AAvecIndicatif);
    // The trimmed number padded with spaces to 12 characters (empty stays empty).
    static QString FormateNumeroDeTelephonePourTMaskEdit(const QString& ANumero);
    // The trimmed text without spaces, ".", "/" and "-".
    static QString StrTelephoneToNumeroTelephone(const QString& ATexte);
};

// Date-format patterns with the locale's separators.
class TUtilitaireDate {
public:
    static QString GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee);
    static QString GetFormatDateLong(bool AAvecAnnee);
    static QString GetFormatDatePourComparaison(bool AAvecHeure);
    static QString GetFormatHeure(bool AAvecSeconde);
};

class TUtilitaireChaine {
public:
    // Every CR LF pair becomes one space.
    static QString EnleveRetourChariot(const QString& ATexte);
    // The value left-padded with "0" to ALongueur characters, the sign of a
    // negative value kept in front ("-05").
    static QString StrIntegerToCompare(int32_t AValeur, int ALongueur);
    // The decimal text of 2147483647 - AValeur.
    static QString StrIntegerToInverseCompare(int32_t AValeur);
    // Starts with a vowel or an "h" (any case, accents included): the elided
    // forms of articles and prepositions ("l'", "d'") follow.
    static bool CommenceParUneVoyelleOuH(const QString& ATexte);
};

namespace UtilitaireFormatage {

// The trimmed texts differ when case and accents are ignored.
bool ChainesDifferentes(const QString& A, const QString& B);
// An empty text becomes the addition with an upper-case first letter;
// otherwise the separator and the addition are appended.
void AjouterTexte(QString& ATexte, const QString& AAjout, const QString& ASeparateur);
// Appends (after the separator when the text is not empty) the count, a blank
// and the singular label for 0 or 1, the plural one otherwise.
void AjouterNombreEtLibelle(QString& ATexte, int32_t ANombre, const QString& ASingulier, const QString& ASeparateur,
                            const QString& APluriel);
// ABase (without any "_<digits>" ending), "_" and the number on ADigits
// digits, within AMaximum characters; the base followed by "_ERREUR", cut to
// AMaximum, when the number does not fit.
QString NomNumerote(const QString& ABase, int AMaximum, int32_t ANumero, int ADigits);
// A 3-bit font style set and the position in the style lists of the print
// settings: the same but for 1 <-> 2 and 5 <-> 6.
int StylePoliceVersRang(int AStyle);
int RangVersStylePolice(int ARang, int ADefaut);

} // namespace UtilitaireFormatage

} // namespace vsm
