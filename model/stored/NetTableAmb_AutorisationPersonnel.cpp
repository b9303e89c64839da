#include "model/stored/NetTableAmb_AutorisationPersonnel.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_AutorisationPersonnel.h"

namespace vsm {

namespace {

template <class TAncienne>
void ConvertirAutorisations(const TAncienne (&AAnciennes)[2], TypeAutorisationPersonnel& ADestination) {
    for (const TypeModeConnectionPersonnel mode : {MCP_Korvane, MCP_Net})
        ADestination.Autorisations[mode] = Convert(AAnciennes[mode]);
}

} // namespace

void TNetAutorisationPersonnelAmbAvant2000::CompleterLecture(const TypeNetAutorisationPersonnelAmbAvant2000& ASource,
                                                             TypeAutorisationPersonnel& ADestination, IPtr<IErreur>&,
                                                             uint8_t) {
    ADestination.OrigineCreation =
        ADestination.Libelle.compare(QString::fromUtf16(LibelleProfilPersonnelPredefini), Qt::CaseInsensitive) == 0
            ? OCAPe_Pre_Profil1
            : OCAPe_Utilisateur;
    ConvertirAutorisations(ASource.Autorisations, ADestination);
}

void TNetAutorisationPersonnelAmbAvant2100::CompleterLecture(const TypeNetAutorisationPersonnelAmbAvant2100& ASource,
                                                             TypeAutorisationPersonnel& ADestination, IPtr<IErreur>&,
                                                             uint8_t) {
    ConvertirAutorisations(ASource.Autorisations, ADestination);
}

void TNetAutorisationPersonnelAmbAvant2200::CompleterLecture(const TypeNetAutorisationPersonnelAmbAvant2200& ASource,
                                                             TypeAutorisationPersonnel& ADestination, IPtr<IErreur>&,
                                                             uint8_t) {
    ConvertirAutorisations(ASource.Autorisations, ADestination);
}

void TNetAutorisationPersonnelAmbAvant2300::CompleterLecture(const TypeNetAutorisationPersonnelAmbAvant2300& ASource,
                                                             TypeAutorisationPersonnel& ADestination, IPtr<IErreur>&,
                                                             uint8_t) {
    ConvertirAutorisations(ASource.Autorisations, ADestination);
}

void TGestionnaireArticlesInitiauxAutorisationPersonnel::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* profils = BaseXiAmb() ? static_cast<TXiAutorisationPersonnel*>(
                                      TableNetDansBase<TXiAutorisationPersonnel>(BaseXiAmb()))
                                : nullptr;
    if (!profils)
        return;
    const QString libelle = QString::fromUtf16(LibelleProfilPersonnelPredefini);
    uint32_t numero = 0;
    try {
        numero = profils->GetNumeroParOrigine(OCAPe_Pre_Profil1);
        if (numero == 0) {
            numero = profils->ChercherParLibelle(libelle);
            if (numero != 0 && !ASansCreation) {
                TypeAutorisationPersonnel p;
                profils->LireArticle(numero, p);
                p.OrigineCreation = OCAPe_Pre_Profil1;
                profils->Modifier(numero, p);
            }
        }
        if (numero == 0 && !ASansCreation) {
            TypeAutorisationPersonnel p;
            profils->InitialiserArticle(p);
            p.OrigineCreation = OCAPe_Pre_Profil1;
            p.Libelle = libelle;
            numero = profils->Creer(p);
        }
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Profil du personnel %1 : %2").arg(libelle, e.Message()));
    }
    if (numero != 0)
        profils->ProtegerArticle(numero);
    profils->SetNumeroProfilParDefaut(numero);
}

} // namespace vsm
