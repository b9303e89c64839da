#pragma once
// Completing the dialling code of a mobile number: the overseas mobile
// prefixes carry their own code; otherwise an empty code becomes the default
// one, with a warning.
//
// Works on any record with the string members Indicatif and Numero (the
// stored TypeTelephonePortable of the contact table among them).

#include <QtCore/QString>

namespace vsm {

// "L'indicatif téléphonique ne peut pas être vide.\r\nL'indicatif par défaut (%s) sera utilisé."
QString TexteIndicatifVide(const QString& AIndicatifDefaut);

// The code of an overseas mobile prefix ("0694" -> "+594"...) when the
// number, blanks removed, is longer than 3 characters and starts with one;
// empty otherwise.
QString IndicatifSelonPrefixe(const QString& ANumero);

// The dialling code of the completed record; ATexteAvertissement gets the
// warning when the default code was used (empty otherwise).
QString CompleterIndicatif(const QString& AIndicatif, const QString& ANumero, const QString& AIndicatifDefaut,
                           QString& ATexteAvertissement);

// Shows the warning as a plain information message.
void AvertirIndicatif(const QString& ATexteAvertissement);

template <class TypeTelephone>
TypeTelephone CompleterIndicatif(const TypeTelephone& ATelephone, const QString& AIndicatifDefaut, bool AAvertir) {
    TypeTelephone resultat = ATelephone;
    QString avertissement;
    resultat.Indicatif = CompleterIndicatif(ATelephone.Indicatif, ATelephone.Numero, AIndicatifDefaut, avertissement);
    if (AAvertir && !avertissement.isEmpty())
        AvertirIndicatif(avertissement);
    return resultat;
}

} // namespace vsm
