#include "model/tables/TableAmb_NiveauDAcquisition.h"

#include <span>
#include <vector>

namespace vsm {

namespace {

constexpr TypeChoixValidationCompetence Evaluation = ChoixValidation(tGVC_Evaluation);
constexpr TypeChoixValidationCompetence Item = ChoixValidation(tGVC_Item);
constexpr TypeChoixValidationCompetence Competence = ChoixValidation(tGVC_Competence);

struct TypeNiveauPredefini {
    const char16_t* Libelle;
    const char16_t* Abreviation;
    TColor Couleur;
    TypeChoixValidationCompetence ActifPour;
    bool Modifiable;
    const char16_t* Image;
    const char16_t* ImageImpression;
    const char16_t* ImageImpressionNoirEtBlanc;
};

constexpr TColor Vert = 0x008000;
constexpr TColor Jaune = 0x00FFFF;
constexpr TColor Rouge = 0x0000FF;
constexpr TColor Blanc = 0xFFFFFF;

// By origin, from OCNDA_Expert.
constexpr TypeNiveauPredefini NiveauxPredefinis[] = {
    {u"Expert", u"A+", Vert, Evaluation, true, u"CompetenceItemExpert", u"CompetenceItemImpExpert",
     u"CompetenceItemImpN&BExpert"},
    {u"Acquis", u"A", Vert, Evaluation | Item | Competence, false, u"CompetenceItemAcquis", u"CompetenceItemImpAcquis",
     u"CompetenceItemImpN&BAcquis"},
    {u"Presque acquis", u"B", Vert, Evaluation, true, u"CompetenceItemPresque", u"CompetenceItemImpPresque",
     u"CompetenceItemImpN&BPresque"},
    {u"En cours d'acquisition", u"C", Jaune, Evaluation, true, u"CompetenceItemEnCours", u"CompetenceItemImpEnCours",
     u"CompetenceItemImpN&BEnCours"},
    {u"Début d'acquisition", u"D", Jaune, Evaluation, true, u"CompetenceItemDebut", u"CompetenceItemImpDebut",
     u"CompetenceItemImpN&BDebut"},
    {u"Non acquis", u"N", Rouge, Evaluation | Item | Competence, false, u"CompetenceItemNonAcquis",
     u"CompetenceItemImpNonAcquis", u"CompetenceItemImpN&BNonAcquis"},
    {u"Absent", u"Abs", Blanc, Evaluation | Item | Competence, false, u"CompetenceAbsent", u"CompetenceAbsent",
     u"CompetenceAbsentImpN&B"},
    {u"Non évalué", u"Ne", Blanc, Competence, false, u"CompetenceItemNonEvalue", u"CompetenceItemImpNonEvalue", u""},
};
static_assert(std::size(NiveauxPredefinis) == OCNDA_NonEvalue);

// The built-in entry of an origin; null for OCNDA_Utilisateur or a value out of range.
const TypeNiveauPredefini* Predefini(uint32_t AOrigine) {
    return AOrigine >= OCNDA_Expert && AOrigine <= OCNDA_NonEvalue ? &NiveauxPredefinis[AOrigine - 1] : nullptr;
}

bool Contient(uint16_t AEnsemble, uint32_t AOrigine) { return AOrigine < 16 && (AEnsemble >> AOrigine) & 1u; }

constexpr uint16_t OriginesPredefinies = 0x01FE;
constexpr uint16_t OriginesAcquises = 0x0006;
constexpr uint16_t OriginesNonAcquises = 0x0040;
constexpr uint16_t OriginesDeValidation = uint16_t(1u << OCNDA_Acquis | 1u << OCNDA_NonAcquis | 1u << OCNDA_Absent);

} // namespace

void TXiNiveauDAcquisition::NiveauInitial(TypeOrigineCreationNiveauDAcquisition AOrigine,
                                          TypeNiveauDAcquisition& ANiveau) {
    ANiveau = TypeNiveauDAcquisition();
    ANiveau.OrigineCreation = AOrigine;
    ANiveau.Modifiable = true;
    if (const TypeNiveauPredefini* p = Predefini(AOrigine)) {
        ANiveau.Ordre = int32_t(AOrigine);
        ANiveau.Libelle = QString::fromUtf16(p->Libelle);
        ANiveau.Abreviation = QString::fromUtf16(p->Abreviation);
        ANiveau.Couleur = p->Couleur;
        ANiveau.ActifPour = p->ActifPour;
        ANiveau.Modifiable = p->Modifiable;
    }
}

uint32_t TXiNiveauDAcquisition::ChercherParLibelle(const QString& ALibelle) {
    TypeNiveauDAcquisition cle;
    cle.Libelle = ALibelle;
    return IndexLibelle()->ChercherPremier(cle);
}

uint32_t TXiNiveauDAcquisition::ChercherParOrigine(TypeOrigineCreationNiveauDAcquisition AOrigine) {
    if (AOrigine == OCNDA_Utilisateur)
        return 0;
    TypeNiveauDAcquisition cle;
    cle.OrigineCreation = AOrigine;
    return IndexOrigineCreation()->ChercherPremier(cle);
}

bool TXiNiveauDAcquisition::EstActifPourEvaluation(uint32_t ANiveau) const {
    return GetActifPour(ANiveau) & Evaluation;
}

bool TXiNiveauDAcquisition::EstActifPourItem(uint32_t ANiveau) const { return GetActifPour(ANiveau) & Item; }

bool TXiNiveauDAcquisition::EstActifPourCompetence(uint32_t ANiveau) const {
    return GetActifPour(ANiveau) & Competence;
}

bool TXiNiveauDAcquisition::EstOrigineAcquise(TypeOrigineCreationNiveauDAcquisition AOrigine) {
    return Contient(OriginesAcquises, AOrigine);
}

bool TXiNiveauDAcquisition::EstAcquis(uint32_t ANiveau) const {
    const TypeNiveauDAcquisition* n = Contenu(ANiveau);
    return n && EstOrigineAcquise(n->OrigineCreation);
}

bool TXiNiveauDAcquisition::EstNonAcquis(uint32_t ANiveau) const {
    const TypeNiveauDAcquisition* n = Contenu(ANiveau);
    return n && Contient(OriginesNonAcquises, n->OrigineCreation);
}

int32_t TXiNiveauDAcquisition::DernierOrdre() {
    const uint32_t nombre = IndexOrdre()->Nombre();
    return nombre == 0 ? 0 : Contenu(IndexOrdre()->NumeroParRang(nombre))->Ordre;
}

template <class Filtre>
void TXiNiveauDAcquisition::ListerSi(TCardinalDynArray& ANumeros, Filtre AFiltre) {
    std::vector<uint32_t> numeros;
    for (uint32_t n : IndexOrdre()->Numeros())
        if (AFiltre(*Contenu(n)))
            numeros.push_back(n);
    ANumeros = TCardinalDynArray(std::span<const uint32_t>(numeros));
}

void TXiNiveauDAcquisition::ListerParOrdre(TCardinalDynArray& ANumeros) { ANumeros = IndexOrdre()->Numeros(); }

void TXiNiveauDAcquisition::ListerActifsPourEvaluation(TCardinalDynArray& ANumeros) {
    ListerSi(ANumeros, [](const TypeNiveauDAcquisition& N) { return (N.ActifPour & Evaluation) != 0; });
}

void TXiNiveauDAcquisition::ListerActifsPourItem(TCardinalDynArray& ANumeros) {
    ListerSi(ANumeros, [](const TypeNiveauDAcquisition& N) { return (N.ActifPour & Item) != 0; });
}

void TXiNiveauDAcquisition::ListerActifsPourCompetence(TCardinalDynArray& ANumeros) {
    ListerSi(ANumeros, [](const TypeNiveauDAcquisition& N) { return (N.ActifPour & Competence) != 0; });
}

void TXiNiveauDAcquisition::ListerActifsPourEvaluationOuItem(TCardinalDynArray& ANumeros) {
    ListerSi(ANumeros, [](const TypeNiveauDAcquisition& N) { return (N.ActifPour & (Evaluation | Item)) != 0; });
}

void TXiNiveauDAcquisition::ListerAcquis(TCardinalDynArray& ANumeros) {
    ListerSi(ANumeros, [](const TypeNiveauDAcquisition& N) { return EstOrigineAcquise(N.OrigineCreation); });
}

void TXiNiveauDAcquisition::ListerNiveauxDeValidation(TCardinalDynArray& ANumeros) {
    ListerSi(ANumeros,
             [](const TypeNiveauDAcquisition& N) { return Contient(OriginesDeValidation, N.OrigineCreation); });
}

QString TXiNiveauDAcquisition::NomImage(uint32_t ANiveau) const {
    const TypeNiveauPredefini* p = Predefini(GetOrigineCreation(ANiveau));
    return QString::fromUtf16(p ? p->Image : u"ImageVide16x16");
}

QString TXiNiveauDAcquisition::NomImageImpression(uint32_t ANiveau, bool ANoirEtBlanc) const {
    const TypeNiveauPredefini* p = Predefini(GetOrigineCreation(ANiveau));
    if (!p)
        return QString();
    return QString::fromUtf16(ANoirEtBlanc ? p->ImageImpressionNoirEtBlanc : p->ImageImpression);
}

bool TXiNiveauDAcquisition::EstModifiable(uint32_t ANumero) {
    const TypeNiveauDAcquisition* n = Contenu(ANumero);
    return n && n->Modifiable;
}

TypeModeIndexation TXiNiveauDAcquisition::DeclIndexOrigineCreation(const TypeNiveauDAcquisition& AArticle) {
    return Contient(OriginesPredefinies, AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

void TXiNiveauDAcquisition::InitialiserArticleVide(TypeNiveauDAcquisition& AArticle) {
    TXiNiveauDAcquisition_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCNDA_Utilisateur;
    AArticle.ActifPour = 0;
    AArticle.Modifiable = true;
}

} // namespace vsm
