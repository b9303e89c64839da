#include "model/tables/TableAmb_SequenceAbsence.h"

#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"

#include <iterator>

namespace vsm {

namespace {

// The codes of the predefined sequences, in the order of their origins (1 to 10).
constexpr const char* CodesPredefinis[] = {"M1", "M2", "M3", "M4", "M5", "S0", "S1", "S2", "S3", "S4"};
static_assert(std::size(CodesPredefinis) == OCSA_Expl_S4);

constexpr QChar SeparateurParDefaut = QLatin1Char(':');

} // namespace

QChar TXiSequenceAbsence::GetSeparateurHeure() const {
    TCurseurIndexXi curseur;
    InitialiserCurseurAuDebut(curseur);
    while (curseur.Suivant()) {
        const TypeSequenceAbsence* s = Contenu(curseur.FNumero);
        if (s && s->ChaineHeureDebut.size() == 5)
            return s->ChaineHeureDebut.at(2);
    }
    return SeparateurParDefaut;
}

void TXiSequenceAbsence::Extremes(TypeGenreSequence AGenre, uint32_t& APremiere, uint32_t& ADerniere) {
    TypeSequenceAbsence cle;
    cle.GenreSequence = AGenre;
    const TCardinalDynArray numeros = FIndexGenreHeureDebut->ChercherNumeros(cle, 1);
    APremiere = numeros.empty() ? 0 : *numeros.begin();
    ADerniere = numeros.empty() ? 0 : *(numeros.end() - 1);
}

TDateTime TXiSequenceAbsence::GetDebutMatin() {
    uint32_t premiere, derniere;
    Extremes(SeqMatin, premiere, derniere);
    return premiere ? Contenu(premiere)->HeureDebutSequence : 0;
}

TDateTime TXiSequenceAbsence::GetFinMatin() {
    uint32_t premiere, derniere;
    Extremes(SeqMatin, premiere, derniere);
    return derniere ? Contenu(derniere)->HeureFinSequence : 0;
}

TDateTime TXiSequenceAbsence::GetDebutApresMidi() {
    uint32_t premiere, derniere;
    Extremes(SeqSoir, premiere, derniere);
    return premiere ? Contenu(premiere)->HeureDebutSequence : 0;
}

TDateTime TXiSequenceAbsence::GetFinApresMidi() {
    uint32_t premiere, derniere;
    Extremes(SeqSoir, premiere, derniere);
    return derniere ? Contenu(derniere)->HeureFinSequence : 0;
}

uint32_t TXiSequenceAbsence::GetNumeroParOrigine(TypeOrigineCreationSequenceAbsence AOrigine) {
    TypeSequenceAbsence cle;
    cle.OrigineCreation = AOrigine;
    if (DeclIndexOrigineCreation(cle) != modeUnique)
        return 0;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

TypeOrigineCreationSequenceAbsence TXiSequenceAbsence::OrigineParLibelle(const QString& ACode) {
    const QString code = Trim(ACode);
    for (std::size_t i = 0; i < std::size(CodesPredefinis); ++i)
        if (AnsiSameText(code, QString::fromLatin1(CodesPredefinis[i])))
            return TypeOrigineCreationSequenceAbsence(i + 1);
    return OCSA_Utilisateur;
}

} // namespace vsm
