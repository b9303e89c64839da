#include "model/tables/TableAmb_Filiere.h"

#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"

#include <QtCore/QStringView>

#include <iterator>

namespace vsm {

namespace {

struct TFiliereNationale {
    QStringView Libelle;
    // The label the older base formats gave the code.
    QStringView LibelleReconnu;
    TypeGenreFiliere Genre;
};

// Indexed by national code; entry 0 stands for the user's streams.
constexpr TFiliereNationale FilieresNationales[] = {
    {u"", u"", College},
    {u"6ème", u"6ème", College},
    {u"5ème", u"5ème", College},
    {u"4ème (y.c. technologiques)", u"4ème (y.c. technologiques)", College},
    {u"3ème (y.c. technologiques et projet professionnel)", u"3ème (y.c. technologiques et projet professionnel)",
     College},
    {u"Autres niveaux de collège (CLIPA, CPA, UPI, CLR, alternance)",
     u"Autres niveaux de collège (CLIPA, CPA, UPI, CLR, alternance)", College},
    {u"Total des SEGPA", u"Total des SEGPA", College},
    {u"Seconde de détermination", u"Seconde de détermination", Lycee},
    {u"Autres secondes (techno spécifique, BT et spéciale)", u"Autres secondes (techno spécifique, BT et spéciale)",
     Lycee},
    {u"1ère S", u"1ère S", Lycee},
    {u"1ère L", u"1ère L", Lycee},
    {u"1ère ES", u"1ère ES", Lycee},
    {u"1ère STI2D", u"1ère STI", Lycee},
    {u"1ère STL", u"1ère STL", Lycee},
    {u"1ère ST2S", u"1ère SMS", Lycee},
    {u"1ère STD2A", u"1ère STT", Lycee},
    {u"Autres 1ère technologiques", u"Autres 1ère technologiques", Lycee},
    {u"1ère d'adaptation", u"1ère d'adaptation", Lycee},
    {u"Terminale S", u"Terminale S", Lycee},
    {u"Terminale L", u"Terminale L", Lycee},
    {u"Terminale ES", u"Terminale ES", Lycee},
    {u"Terminale STI2D", u"Terminale STI", Lycee},
    {u"Terminale STL", u"Terminale STL", Lycee},
    {u"Terminale ST2S", u"Terminale SMS", Lycee},
    {u"Terminale STD2A", u"Terminale STT", Lycee},
    {u"Autres terminales technologiques", u"Autres terminales technologiques", Lycee},
    {u"1ère année de CAP (en 2 ans) production", u"1ère année de CAP (en 2 ans) production", Professionnel},
    {u"1ère année de CAP (en 2 ans) services", u"1ère année de CAP (en 2 ans) services", Professionnel},
    {u"2ème année de CAP (en 2 ans) production", u"2ème année de CAP (en 2 ans) production", Professionnel},
    {u"2ème année de CAP (en 2 ans) services", u"2ème année de CAP (en 2 ans) services", Professionnel},
    {u"2nde professionnelle (BEP en 2 ans) production", u"2nde professionnelle (BEP en 2 ans) production",
     Professionnel},
    {u"2nde professionnelle (BEP en 2 ans) services", u"2nde professionnelle (BEP en 2 ans) services", Professionnel},
    {u"Terminale professionnelle (BEP en 2 ans) production", u"Terminale professionnelle (BEP en 2 ans) production",
     Professionnel},
    {u"Terminale professionnelle (BEP en 2 ans) services", u"Terminale professionnelle (BEP en 2 ans) services",
     Professionnel},
    {u"1ère professionnelle (BAC PRO en 3 ans) production", u"1ère professionnelle (BAC PRO en 2 ans) production",
     Professionnel},
    {u"1ère professionnelle (BAC PRO en 3 ans) services", u"1ère professionnelle (BAC PRO en 2 ans) services",
     Professionnel},
    {u"Terminale professionnelle (BAC PRO en 3 ans) production",
     u"Terminale professionnelle (BAC PRO en 2 ans) production", Professionnel},
    {u"Terminale professionnelle (BAC PRO en 3 ans) services", u"Terminale professionnelle (BAC PRO en 2 ans) services",
     Professionnel},
    {u"4ème technologique", u"4ème technologique", Professionnel},
    {u"3ème technologique et à voie professionnelle", u"3ème technologique et à voie professionnelle", Professionnel},
    {u"Autres niveaux de second cycle professionnel", u"Autres niveaux de second cycle professionnel", Professionnel},
};
static_assert(std::size(FilieresNationales) == OCF_DernierCodeNational + 1);

bool EstCodeNational(int ACode) { return ACode >= OCF_Pre_College_6eme && ACode <= OCF_DernierCodeNational; }

// The streams kept from change by their label alone (case counts).
bool EstLibelleSTMG(const QString& ALibelle) {
    return AnsiSameStr(ALibelle, TXiFiliere::LibelleFiliere1ereSTMG()) ||
           AnsiSameStr(ALibelle, TXiFiliere::LibelleFiliereTerminaleSTMG());
}

} // namespace

uint32_t TXiFiliere::GetNumeroFiliereDOrigine(TypeOrigineCreationFiliere ACode) {
    TypeFiliere cle;
    cle.OrigineCreation = ACode;
    if (DeclIndexOrigineCreation(cle) != modeUnique)
        return 0;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

uint32_t TXiFiliere::GetNumeroParLibelleCourt(const QString& ALibelle) const {
    for (uint32_t n : EnumererNumeros()) {
        const TypeFiliere* f = Contenu(n);
        if (f && f->LibelleCourt == ALibelle)
            return n;
    }
    return 0;
}

void TXiFiliere::GetNumerosDuGenre(TypeGenreFiliere AGenre, TCardinalDynArray& ANumeros) const {
    TypeFiliere cle;
    cle.Genre = AGenre;
    ANumeros = FIndexGenreLibelleCourt->ChercherNumeros(cle, 1);
}

bool TXiFiliere::EstFiliereBacGeneralOuTechnologique(uint32_t ANumero) const {
    const TypeFiliere* f = Contenu(ANumero);
    if (!f)
        return false;
    const int code = f->OrigineCreation;
    return (code >= OCF_Pre_Lycee_1ereS && code <= OCF_Pre_Lycee_1ereSTD2A) ||
           (code >= OCF_Pre_Lycee_TerS && code <= OCF_Pre_Lycee_TerST2DA);
}

bool TXiFiliere::EstFiliereST2SOuSTMG(uint32_t ANumero) const {
    const TypeFiliere* f = Contenu(ANumero);
    if (!f)
        return false;
    return f->OrigineCreation == OCF_Pre_Lycee_1ereST2S || f->OrigineCreation == OCF_Pre_Lycee_TerST2S ||
           EstLibelleSTMG(f->LibelleCourt);
}

TypeOrigineCreationFiliere TXiFiliere::CodeDeLibelleNational(const QString& ALibelle) {
    const QString libelle = Trim(ALibelle);
    for (int code = OCF_Pre_College_6eme; code <= OCF_DernierCodeNational; ++code)
        if (AnsiSameText(libelle, FilieresNationales[code].LibelleReconnu.toString()))
            return TypeOrigineCreationFiliere(code);
    return OCF_Utilisateur;
}

QString TXiFiliere::LibelleFiliereDOrigine(TypeOrigineCreationFiliere ACode) {
    return EstCodeNational(ACode) ? FilieresNationales[ACode].Libelle.toString() : QString();
}

TypeGenreFiliere TXiFiliere::GenreFiliereDOrigine(TypeOrigineCreationFiliere ACode) {
    return EstCodeNational(ACode) ? FilieresNationales[ACode].Genre : College;
}

QString TXiFiliere::LibelleFiliere1ereSTMG() { return QStringLiteral("1ère STMG"); }

QString TXiFiliere::LibelleFiliereTerminaleSTMG() { return QStringLiteral("Terminale STMG"); }

bool TXiFiliere::EstProtegee(uint32_t ANumero) const {
    const TypeFiliere* f = Contenu(ANumero);
    return !f || f->OrigineCreation != OCF_Utilisateur || EstLibelleSTMG(f->LibelleCourt);
}

bool TXiFiliere::EstModifiable(uint32_t ANumero) {
    return !EstProtegee(ANumero) && TXiFiliere_Base::EstModifiable(ANumero);
}

bool TXiFiliere::EstSupprimable(uint32_t ANumero) {
    return !EstProtegee(ANumero) && TXiFiliere_Base::EstSupprimable(ANumero);
}

TypeModeIndexation TXiFiliere::DeclIndexOrigineCreation(const TypeFiliere& AArticle) {
    return EstCodeNational(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

void TXiFiliere::InitialiserArticleVide(TypeFiliere& AArticle) {
    TXiFiliere_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCF_Utilisateur;
}

} // namespace vsm
