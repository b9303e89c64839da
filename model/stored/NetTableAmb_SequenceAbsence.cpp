#include "model/stored/NetTableAmb_SequenceAbsence.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_SequenceAbsence.h"

namespace vsm {

namespace {

struct TSequenceInitiale {
    const char16_t* Code;
    const char16_t* Debut;
    const char16_t* Fin;
    TypeGenreSequence Genre;
};

constexpr TSequenceInitiale SequencesInitiales[] = {
    {u"M1", u"08H00", u"09H00", SeqMatin}, {u"M2", u"09H00", u"10H00", SeqMatin}, {u"M3", u"10H00", u"11H00", SeqMatin},
    {u"M4", u"11H00", u"12H00", SeqMatin}, {u"M5", u"12H00", u"13H00", SeqMatin}, {u"S0", u"13H00", u"14H00", SeqSoir},
    {u"S1", u"14H00", u"15H00", SeqSoir},  {u"S2", u"15H00", u"16H00", SeqSoir},  {u"S3", u"16H00", u"17H00", SeqSoir},
    {u"S4", u"17H00", u"18H00", SeqSoir}};

// "HHhMM" as a time of day.
TDateTime HeureDeTexte(const QString& ATexte) {
    return (ATexte.left(2).toInt() * 60 + ATexte.mid(3, 2).toInt()) / 1440.0;
}

} // namespace

void TGestionnaireArticlesInitiauxSequenceAbsence::CreerArticlesInitiaux(uint32_t ANombreArticles) {
    if (ANombreArticles != 0)
        return;
    auto* sequences =
        BaseXiAmb() ? static_cast<TXiSequenceAbsence*>(TableNetDansBase<TXiSequenceAbsence>(BaseXiAmb())) : nullptr;
    if (!sequences)
        return;
    for (const TSequenceInitiale& si : SequencesInitiales) {
        const QString code = QString::fromUtf16(si.Code);
        TypeSequenceAbsence cle;
        cle.CodeSequence = code;
        if (sequences->IndexCodeSequence()->ChercherPremier(cle) != 0)
            continue;
        try {
            TypeSequenceAbsence s;
            sequences->InitialiserArticle(s);
            s.CodeSequence = code;
            s.ChaineHeureDebut = QString::fromUtf16(si.Debut);
            s.ChaineHeureFin = QString::fromUtf16(si.Fin);
            s.HeureDebutSequence = HeureDeTexte(s.ChaineHeureDebut);
            s.HeureFinSequence = HeureDeTexte(s.ChaineHeureFin);
            s.GenreSequence = si.Genre;
            sequences->Creer(s);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Séquence d'absence %1 non créée : %2").arg(code, e.Message()));
        }
    }
}

} // namespace vsm
