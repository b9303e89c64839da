#include "model/tables/TableAmb_MaitreDeStage.h"

#include "core/objects/Chaine.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/Encodages.h"

#include <vector>

namespace vsm {

template <class F>
TCardinalDynArray TXiMaitreDeStage::Filtrer(const TCardinalDynArray& ANumeros, F AGarder) const {
    std::vector<uint32_t> gardes;
    for (uint32_t n : ANumeros)
        if (AGarder(*Contenu(n)))
            gardes.push_back(n);
    return TCardinalDynArray(std::span<const uint32_t>(gardes));
}

uint32_t TXiMaitreDeStage::ChercherMaitreDeStage(uint32_t ANumeroEntreprise, const QString& ANom,
                                                 const QString& APrenoms) {
    TypeMaitreDeStage cle;
    cle.NumeroEntreprise = ANumeroEntreprise;
    cle.Nom = ANom;
    cle.Prenoms = APrenoms;
    return FIndexNumeroEntrepriseNomPrenoms->ChercherPremier(cle);
}

uint32_t TXiMaitreDeStage::ChercherMaitreDeStageParNom(uint32_t ANumeroEntreprise, const QString& ANom,
                                                       const QString& APrenoms, bool AApproche) {
    if (!AApproche)
        return ChercherMaitreDeStage(ANumeroEntreprise, Trim(ANom), Trim(APrenoms));
    const QString nom = Trim(Chaine::ConvertirParEncodage(Trim(ANom), TEncoding::ASCII()));
    const QString prenoms = Trim(Chaine::ConvertirParEncodage(Trim(APrenoms), TEncoding::ASCII()));
    for (uint32_t n : GetNumerosDEntreprise(ANumeroEntreprise)) {
        const TypeMaitreDeStage* m = Contenu(n);
        if (Chaine::ComparerSansCasseNiAccents(Trim(m->Nom), nom) == 0 &&
            Chaine::ComparerSansCasseNiAccents(Trim(m->Prenoms), prenoms) == 0)
            return n;
    }
    return 0;
}

TCardinalDynArray TXiMaitreDeStage::GetNumerosDEntreprise(uint32_t ANumeroEntreprise) {
    TypeMaitreDeStage cle;
    cle.NumeroEntreprise = ANumeroEntreprise;
    return FIndexNumeroEntrepriseNomPrenoms->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiMaitreDeStage::GetNumerosDAuthentifiant(uint32_t ANumero) {
    TypeMaitreDeStage cle;
    cle.NumeroAuthentifiant = ANumero;
    return FIndexNumeroAuthentifiant->ChercherNumeros(cle);
}

TCardinalDynArray TXiMaitreDeStage::GetNumerosDAuthentifiantCAS(uint32_t ANumero) {
    TypeMaitreDeStage cle;
    cle.NumeroAuthentifiantCAS = ANumero;
    return FIndexNumeroAuthentifiantCAS->ChercherNumeros(cle);
}

TCardinalDynArray TXiMaitreDeStage::GetNumerosDAuthentifiantENT(uint32_t ANumero) {
    TypeMaitreDeStage cle;
    cle.NumeroAuthentifiantENT = ANumero;
    return FIndexNumeroAuthentifiantENT->ChercherNumeros(cle);
}

TCardinalDynArray TXiMaitreDeStage::GetNumerosDeCivilite(uint32_t ANumero) {
    TypeMaitreDeStage cle;
    cle.NumeroCivilite = ANumero;
    return FIndexNumeroCivilite->ChercherNumeros(cle);
}

TCardinalDynArray TXiMaitreDeStage::GetNumerosMaitresDeStage(bool AExtraitsSeulement) {
    return Filtrer(Numeros(), [AExtraitsSeulement](const TypeMaitreDeStage& m) {
        return m.EstMaitreDeStage && (!AExtraitsSeulement || m.EstExtrait);
    });
}

TCardinalDynArray TXiMaitreDeStage::GetNumerosMaitresDeStageDEntreprise(uint32_t ANumeroEntreprise,
                                                                        bool AExtraitsSeulement) {
    return Filtrer(GetNumerosDEntreprise(ANumeroEntreprise), [AExtraitsSeulement](const TypeMaitreDeStage& m) {
        return m.EstMaitreDeStage && (!AExtraitsSeulement || m.EstExtrait);
    });
}

TCardinalDynArray TXiMaitreDeStage::GetNumerosExtraits() {
    return Filtrer(Numeros(), [](const TypeMaitreDeStage& m) { return m.EstExtrait; });
}

uint32_t TXiMaitreDeStage::GetNombreExtraits() { return uint32_t(GetNumerosExtraits().size()); }

void TXiMaitreDeStage::FixerEstExtraitPourTous(bool AEstExtrait) {
    TypeMaitreDeStage m;
    for (uint32_t n : Numeros()) {
        LireArticle(n, m);
        if (m.EstExtrait == AEstExtrait)
            continue;
        m.EstExtrait = AEstExtrait;
        ModifierArticle(n, &m);
    }
}

bool TXiMaitreDeStage::ChercherResponsableEntreprise(uint32_t ANumeroEntreprise, TypeMaitreDeStage& AArticle) {
    for (uint32_t n : GetNumerosDEntreprise(ANumeroEntreprise))
        if (Contenu(n)->EstResponsableEntreprise) {
            LireArticle(n, AArticle);
            return true;
        }
    return false;
}

void TXiMaitreDeStage::LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const {
    const TypeMaitreDeStage* m = Contenu(ANumero);
    if (m && FXiCoordonnees->LireArticleSiExiste(m->NumeroCoordonnees, ACoordonnees))
        return;
    FXiCoordonnees->InitialiserArticle(ACoordonnees);
}

bool TXiMaitreDeStage::GetEmailAutorise(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c.EmailAutorise;
}

bool TXiMaitreDeStage::AUnEmail(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return !Trim(c.Email).isEmpty();
}

uint32_t TXiMaitreDeStage::GetNumeroMaitreDeStageDeLogin(const TypeLoginChiffre& ALogin) {
    const uint32_t compte = FXiAuthentifiant->ChercherAuthentifiant(ALogin, GAut_Amberon, GConnex_MaitresStages);
    if (compte == 0)
        return 0;
    const TCardinalDynArray numeros = GetNumerosDAuthentifiant(compte);
    return numeros.empty() ? 0 : numeros[0];
}

void TXiMaitreDeStage::InitialiserArticleVide(TypeMaitreDeStage& AArticle) {
    TXiMaitreDeStage_Base::InitialiserArticleVide(AArticle);
    AArticle.DestinataireBulletin = true;
    AArticle.DestinataireLettre = true;
    AArticle.EstExtrait = true;
}

} // namespace vsm
