#include "model/tables/TableAmb_ModeleOrientation.h"

#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"

#include <utility>

namespace vsm {

namespace {

// The widths of a column: the first three levels, then one width for the levels 3 to 9.
struct TLargeursColonne {
    int32_t Niveau0, Niveau1, Niveau2, Suivants;
};

constexpr TLargeursColonne LargeursParColonne[NombreColonnesOrientation] = {
    {50, 60, 80, 120}, {60, 60, 80, 112}, {80, 80, 80, 82},  {60, 60, 80, 112}, {60, 60, 80, 112}, {50, 60, 80, 120},
    {30, 30, 30, 40},  {50, 60, 80, 120}, {50, 60, 80, 120}, {50, 60, 80, 120}, {50, 60, 80, 120}, {80, 80, 80, 100},
    {85, 85, 85, 50},  {50, 60, 80, 120}, {40, 40, 50, 60},  {40, 40, 50, 60},  {50, 60, 80, 120}, {40, 40, 50, 60}};

constexpr auto Deplier() {
    std::array<int32_t, NombreColonnesOrientation * NombreLargeursParColonneOrientation> r{};
    for (int c = 0; c < NombreColonnesOrientation; ++c) {
        const TLargeursColonne& l = LargeursParColonne[c];
        int32_t* w = r.data() + c * NombreLargeursParColonneOrientation;
        w[0] = l.Niveau0;
        w[1] = l.Niveau1;
        w[2] = l.Niveau2;
        for (int n = 3; n < NombreLargeursParColonneOrientation; ++n)
            w[n] = l.Suivants;
    }
    return r;
}

// The rank that stands for a place no shown column fills.
constexpr uint32_t RangSansColonne = 17;

} // namespace

const std::array<int32_t, NombreColonnesOrientation* NombreLargeursParColonneOrientation>
    LargeursColonnesOrientationParDefaut = Deplier();

TypeModeIndexation TXiModeleOrientation::DeclIndexOrigineCreation(const TypeModeleOrientation& AArticle) {
    return AArticle.OrigineCreation >= OCMO_Pre_Standard && AArticle.OrigineCreation <= OCMO_Pre_FillesGarcons
               ? modeUnique
               : modeNonIndexe;
}

void TXiModeleOrientation::InitialiserArticleVide(TypeModeleOrientation& AArticle) {
    TXiModeleOrientation_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCMO_Utilisateur;
    for (int c = 0; c < NombreColonnesOrientation; ++c) {
        AArticle.TabRangCol[c] = uint32_t(c + 1);
        AArticle.TabVisibleCol[c] = true;
    }
    for (std::size_t i = 0; i < LargeursColonnesOrientationParDefaut.size(); ++i)
        AArticle.TabLargeurCol[i] = LargeursColonnesOrientationParDefaut[i];
}

uint32_t TXiModeleOrientation::GetNumeroParOrigine(TypeOrigineCreationModeleOrientation AOrigine) {
    TypeModeleOrientation cle;
    cle.OrigineCreation = AOrigine;
    if (DeclIndexOrigineCreation(cle) != modeUnique)
        return 0;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

TypeOrigineCreationModeleOrientation TXiModeleOrientation::OrigineParLibelle(const QString& ALibelle) {
    static constexpr std::pair<const char16_t*, TypeOrigineCreationModeleOrientation> libelles[] = {
        {u"Standard", OCMO_Pre_Standard}, {u"CSP", OCMO_Pre_CSP}, {u"Secteur", OCMO_Pre_Secteur}};
    const QString texte = Trim(ALibelle);
    for (const auto& [libelle, origine] : libelles)
        if (AnsiSameText(texte, QString::fromUtf16(libelle)))
            return origine;
    return OCMO_Utilisateur;
}

void TXiModeleOrientation::GetRangsPremieresColonnes(uint32_t ANumero, uint32_t& ARang1, uint32_t& ARang2,
                                                     uint32_t& ARang3, uint32_t& ARang4) const {
    ARang1 = ARang2 = ARang3 = ARang4 = RangSansColonne;
    const TypeModeleOrientation* m = Contenu(ANumero);
    if (!m)
        return;
    for (int c = 0; c < NombreColonnesOrientation; ++c) {
        if (!m->TabVisibleCol[c])
            continue;
        const uint32_t v = m->TabRangCol[c];
        if (v < ARang1) {
            ARang4 = ARang3;
            ARang3 = ARang2;
            ARang2 = ARang1;
            ARang1 = v;
        } else if (v < ARang2) {
            ARang4 = ARang3;
            ARang3 = ARang2;
            ARang2 = v;
        } else if (v < ARang3) {
            ARang4 = ARang3;
            ARang3 = v;
        } else if (v < ARang4) {
            ARang4 = v;
        }
    }
}

int32_t TXiModeleOrientation::PositionColonneEleve(uint32_t ANumero, uint32_t ARang1, uint32_t ARang2, uint32_t ARang3,
                                                   uint32_t) const {
    const TypeModeleOrientation* m = Contenu(ANumero);
    // A hidden column holds no place, whatever its rank: the filler rank of the
    // places no shown column fills may equal it.
    if (!m || !m->TabVisibleCol[ColonneOrientationEleve])
        return 0;
    const uint32_t rang = m->TabRangCol[ColonneOrientationEleve];
    if (rang == ARang1)
        return 1;
    if (rang == ARang2)
        return 2;
    if (rang == ARang3)
        return 3;
    return 0;
}

} // namespace vsm
