#include "model/tables/TableAmb_PilierDeCompetence.h"

#include "store/xi/ExceptionsXi.h"

#include <span>
#include <vector>

namespace vsm {

namespace {

struct TypePilierOfficiel {
    const char16_t* Code;
    const char16_t* Image;
    const char16_t* Lettre;
    TypePilierDeCompetenceEnGenre Genre;
    TypeOrigineCreationPilier Origine;
};

// In the order of the common base, then the personalised competences.
constexpr TypePilierOfficiel PiliersOfficiels[] = {
    {u"LANGFRANC", u"Competence_1", u"F", PC_Languefrancaise, OCPIL_LANGFRANC},
    {u"LVE-A2", u"Competence_2", u"V", PC_Languevivanteetrangere, OCPIL_LVE_A2},
    {u"MATH", u"Competence_3", u"M", PC_Mathematiqueetculturescientique, OCPIL_MATH},
    {u"INFCOM", u"Competence_4", u"I", PC_Informationetcommunication, OCPIL_INFCOM},
    {u"HUMAN", u"Competence_5", u"H", PC_Culturehumaniste, OCPIL_HUMAN},
    {u"CIVIQ", u"Competence_6", u"S", PC_Socialeetcivique, OCPIL_CIVIQ},
    {u"AUTOINI", u"Competence_7", u"A", PC_Autonomieetinitiative, OCPIL_AUTOINI},
    {u"CSCT", u"Competence_3", u"T", PC_CompetencesPersonnalisees, OCPIL_CSCT},
};
enum : std::size_t { iLangFranc, iLVE, iMath, iInfCom, iHuman, iCiviq, iAutoIni, iCSCT, NombreOfficiels };
constexpr const char16_t* CodesB2I[] = {u"B2I Collège", u"B2I Lycée"};

TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

} // namespace

uint32_t TXiPilierDeCompetence_Base::GetNumeroParOrdre(int32_t AOrdre) {
    TypePilierDeCompetence cle;
    cle.Ordre = AOrdre;
    return IndexOrdre()->ChercherPremier(cle);
}

uint32_t TXiPilierDeCompetence::GetNumeroParCode(const QString& ACode, bool AToleree) {
    if (AToleree)
        return ChercherParLibelleTolerant(IndexCode(), ACode);
    TypePilierDeCompetence cle;
    cle.Code = ACode;
    return IndexCode()->ChercherPremier(cle);
}

#define VSM_PILIER_OFFICIEL(Nom, Indice)                                                                               \
    uint32_t TXiPilierDeCompetence::GetNumeroPilier##Nom() {                                                           \
        return GetNumeroParCode(QString::fromUtf16(PiliersOfficiels[Indice].Code), true);                              \
    }
VSM_PILIER_OFFICIEL(LangFranc, iLangFranc)
VSM_PILIER_OFFICIEL(LVE, iLVE)
VSM_PILIER_OFFICIEL(Math, iMath)
VSM_PILIER_OFFICIEL(InfCom, iInfCom)
VSM_PILIER_OFFICIEL(Human, iHuman)
VSM_PILIER_OFFICIEL(Civiq, iCiviq)
VSM_PILIER_OFFICIEL(AutoIni, iAutoIni)
VSM_PILIER_OFFICIEL(CSCT, iCSCT)
#undef VSM_PILIER_OFFICIEL

int32_t TXiPilierDeCompetence::GetOrdre(uint32_t ANumero) const {
    const TypePilierDeCompetence* pilier = Contenu(ANumero);
    return pilier ? pilier->Ordre : 0;
}

bool TXiPilierDeCompetence::EstPersonnalise(uint32_t ANumero) const {
    const TypePilierDeCompetence* pilier = Contenu(ANumero);
    return pilier && pilier->OrigineCreation == OCPIL_Utilisateur;
}

bool TXiPilierDeCompetence::EstCodePersonnalise(uint32_t ANumero) const {
    const TypePilierDeCompetence* pilier = Contenu(ANumero);
    if (!pilier)
        throw EExceptionArticleInexistant(this, ANumero);
    for (const TypePilierOfficiel& p : PiliersOfficiels)
        if (pilier->Code == QStringView(p.Code))
            return false;
    for (const char16_t* code : CodesB2I)
        if (pilier->Code == QStringView(code))
            return false;
    return true;
}

int32_t TXiPilierDeCompetence::IndiceOfficiel(uint32_t ANumero) {
    if (!ExisteArticle(ANumero))
        return -1;
    for (std::size_t i = 0; i < NombreOfficiels; ++i)
        if (GetNumeroParCode(QString::fromUtf16(PiliersOfficiels[i].Code), true) == ANumero)
            return int32_t(i);
    return -1;
}

void TXiPilierDeCompetence::GetNomImage(uint32_t ANumero, QString& ANom) {
    const int32_t i = IndiceOfficiel(ANumero);
    if (i >= 0)
        ANom = QString::fromUtf16(PiliersOfficiels[i].Image);
    else if (EstPersonnalise(ANumero))
        GetNomImageCompetence(ANom);
    else
        ANom.clear();
}

void TXiPilierDeCompetence::GetLettre(uint32_t ANumero, QString& ALettre) {
    const int32_t i = IndiceOfficiel(ANumero);
    ALettre = i >= 0 ? QString::fromUtf16(PiliersOfficiels[i].Lettre) : QString();
}

TypePilierDeCompetenceEnGenre TXiPilierDeCompetence::GetTypeEnGenre(uint32_t ANumero) {
    const int32_t i = IndiceOfficiel(ANumero);
    return i >= 0 ? PiliersOfficiels[i].Genre : PC_CompetencesPersonnalisees;
}

int32_t TXiPilierDeCompetence::GetPourcentageValidationPilier(uint32_t ANumero) {
    return ExisteArticle(ANumero) && EstPilierInfCom(ANumero) ? 80 : 50;
}

int32_t TXiPilierDeCompetence::GetPourcentageValidationElement(uint32_t ANumero) {
    return ExisteArticle(ANumero) && EstPilierInfCom(ANumero) ? 50 : 0;
}

void TXiPilierDeCompetence::GetNumerosParOrdre(TCardinalDynArray& ANumeros) { ANumeros = IndexOrdre()->Numeros(); }

void TXiPilierDeCompetence::GetNumerosOfficiels(bool AAvecCSCT, TCardinalDynArray& ANumeros) {
    const uint32_t csct = GetNumeroPilierCSCT();
    std::vector<uint32_t> numeros;
    for (uint32_t n : IndexOrdre()->Numeros())
        if (EstOfficiel(n) && (AAvecCSCT || n != csct))
            numeros.push_back(n);
    ANumeros = EnTableau(numeros);
}

void TXiPilierDeCompetence::GetNumerosPersonnalises(TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> numeros;
    for (uint32_t n : IndexOrdre()->Numeros())
        if (EstPersonnalise(n))
            numeros.push_back(n);
    ANumeros = EnTableau(numeros);
}

void TXiPilierDeCompetence::GetNumerosSocleCommun(TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> numeros;
    for (std::size_t i = iLangFranc; i <= iAutoIni; ++i)
        if (const uint32_t n = GetNumeroParCode(QString::fromUtf16(PiliersOfficiels[i].Code), true))
            numeros.push_back(n);
    ANumeros = EnTableau(numeros);
}

void TXiPilierDeCompetence::GetNumerosB2I(TCardinalDynArray& ANumeros) {
    const uint32_t n = GetNumeroPilierInfCom();
    ANumeros = n ? TCardinalDynArray{n} : TCardinalDynArray();
}

void TXiPilierDeCompetence::GetNomImageCompetence(QString& ANom) { ANom = QStringLiteral("Competence"); }

void TXiPilierDeCompetence::GetCodeParDefaut(QString& ACode) const {
    ACode = QStringLiteral("Pilier") + QString::number(qulonglong(DernierIdent()) + 1);
}

TypeOrigineCreationPilier TXiPilierDeCompetence::OrigineCreationDeCode(const QString& ACode) {
    for (const TypePilierOfficiel& p : PiliersOfficiels)
        if (ACode == QStringView(p.Code))
            return p.Origine;
    for (const char16_t* code : CodesB2I)
        if (ACode == QStringView(code))
            return OCPIL_INFCOM;
    return OCPIL_Utilisateur;
}

} // namespace vsm
