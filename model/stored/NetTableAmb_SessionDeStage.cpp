#include "model/stored/NetTableAmb_SessionDeStage.h"

#include "core/journal/DebugLogger.h"
#include "model/tables/TableAmb_DatesSession.h"
#include "model/tables/TableAmb_SessionDeStage.h"
#include "platform/rtl/Exceptions.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"

namespace vsm {

void TConvertisseurDatesKORAvantAmberon::AjouterDates(uint32_t AIdent, TDateTime ADateDebut, TDateTime ADateFin) {
    if (FDates.contains(AIdent))
        throw EListError(QStringLiteral("Dates déjà enregistrées pour l'ident %1").arg(AIdent));
    TypeIntervalDateTime dates;
    dates.Initialiser(ADateDebut, ADateFin);
    FDates.insert(AIdent, dates);
}

void TConvertisseurDatesKORAvantAmberon::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    for (auto it = FDates.cbegin(); it != FDates.cend(); ++it) {
        try {
            const uint32_t numero = NumeroDIdent(it.key());
            if (numero != 0)
                CreerDates(numero, it.value());
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Dates de l'ident %1 non créées : %2").arg(it.key()).arg(e.Message()));
        }
    }
}

uint32_t TConvertisseurDatesSessionDeStageKORAvantAmberon::NumeroDIdent(uint32_t AIdent) {
    auto* sessions = TableNetDansBase<TXiSessionDeStage>(FBase);
    return sessions ? sessions->NumeroDIdent(AIdent) : 0;
}

void TConvertisseurDatesSessionDeStageKORAvantAmberon::CreerDates(uint32_t ANumero,
                                                                  const TypeIntervalDateTime& ADates) {
    auto* dates = static_cast<TXiDatesSession*>(TableNetDansBase<TXiDatesSession>(FBase));
    if (!dates)
        return;
    TypeDatesSession d;
    dates->InitialiserArticle(d);
    d.NumeroSession = ANumero;
    d.DateDebut = ADates.DateDebut;
    d.DateFin = ADates.DateFin;
    dates->Creer(d);
}

void TNetSessionDeStageKORAvantAmberon::CompleterLecture(const TypeNetSessionDeStageKORAvantAmberon& ASource,
                                                         TypeSessionDeStage&, IPtr<IErreur>&, uint8_t) {
    if (auto* convertisseur = ConvertisseurNomme<TConvertisseurDatesSessionDeStageKORAvantAmberon>(
            Convertisseurs(), QString::fromUtf16(NomConvertisseurDatesSessionDeStage)))
        convertisseur->AjouterDates(ASource.Ident, ASource.DateDebut, ASource.DateFin);
}

void ApresInstanciationSessionDeStage(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || !dynamic_cast<TNetSessionDeStageKORAvantAmberon*>(ANet))
        return;
    const QString nom = QString::fromUtf16(NomConvertisseurDatesSessionDeStage);
    if (!convertisseurs->ContainsKey(nom))
        convertisseurs->AjouterConvertisseur(
            nom, IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
                     Creer<TConvertisseurDatesSessionDeStageKORAvantAmberon>(ANetBase->BaseXi()))));
}

} // namespace vsm
