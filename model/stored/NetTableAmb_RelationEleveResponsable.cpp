#include "model/stored/NetTableAmb_RelationEleveResponsable.h"

#include "core/journal/DebugLogger.h"
#include "model/stored/ConvertisseurRespAccepteEMailProf.h"
#include "model/tables/TableAmb_RelationEleveResponsable.h"
#include "model/tables/TableAmb_Responsable.h"
#include "store/net/ConvertisseurRessourceHistorique.h"

namespace vsm {

namespace {

// A rank the student already holds from an earlier relation is dropped.
void VerifierResponsableLegal(TNetXi& ANet, TypeRelationEleveResponsable& ADestination) {
    if (ADestination.ResponsableLegal == 0)
        return;
    auto* relations = static_cast<TXiRelationEleveResponsable*>(ANet.Xi());
    if (relations && relations->RelationDuResponsableLegal(ADestination.NumeroEleve, ADestination.ResponsableLegal))
        ADestination.ResponsableLegal = 0;
}

// The guardian's general mailings follow the relation's mailing flag. The
// guardian table is written directly until the guardians' service exists; a
// refusal changes nothing.
void ModifierDestinataireInfosGenerales(TNetXi& ANet, uint32_t AResponsable, bool AValeur) {
    auto* responsables =
        ANet.BaseXi() ? static_cast<TXiResponsable*>(TableNetDansBase<TXiResponsable>(ANet.BaseXi())) : nullptr;
    if (!responsables || !responsables->ExisteArticle(AResponsable))
        return;
    try {
        TypeResponsable r;
        responsables->LireArticle(AResponsable, r);
        if (r.DestinataireInfosGenerales == AValeur)
            return;
        r.DestinataireInfosGenerales = AValeur;
        responsables->Modifier(AResponsable, r);
    } catch (const Exception& e) {
        DebugLogger().logln(
            QStringLiteral("%1 : envoi des informations générales non modifié : %2").arg(ANet.Nom(), e.Message()));
    }
}

} // namespace

void TNetRelationEleveResponsableKorAvant1200::CompleterLecture(
    const TypeNetRelationEleveResponsableKorAvant1200& ASource, TypeRelationEleveResponsable& ADestination,
    IPtr<IErreur>& AErreur, uint8_t) {
    // The student may have gone to the student history, with the guardian.
    bool abandon = false;
    if (ADestination.NumeroEleve == 0) {
        auto* historique = ConvertisseurNomme<TConvertisseurEleveHistorique>(
            Convertisseurs(), QString::fromUtf16(NomConvertisseurEleveHistorique));
        bool estHistorique = false;
        if (historique)
            historique->Traduire(ASource.IdentEleve, estHistorique);
        if (estHistorique) {
            TypeInfosEleveHistorique infos = historique->LireInfos(ASource.IdentEleve);
            infos.NumeroResponsable = ADestination.NumeroResponsable;
            historique->AjouterInfos(ASource.IdentEleve, infos);
            AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
            abandon = true;
        }
    }
    auto* accepte = ConvertisseurNomme<TConvertisseurRespAccepteEMailProf>(
        Convertisseurs(), QString::fromUtf16(NomConvertisseurRespAccepteEMailProf));
    ADestination.DestinataireInfosProfesseur = accepte && accepte->Translater(ASource.IdentResponsable);
    ModifierDestinataireInfosGenerales(*this, ADestination.NumeroResponsable, ASource.DestinataireCourrier);
    if (!abandon)
        VerifierResponsableLegal(*this, ADestination);
}

void TNetRelationEleveResponsableAvantAmberon::CompleterLecture(const TypeNetRelationEleveResponsableAvantAmberon&,
                                                                TypeRelationEleveResponsable& ADestination,
                                                                IPtr<IErreur>&, uint8_t) {
    VerifierResponsableLegal(*this, ADestination);
}

} // namespace vsm
