#include "model/stored/NetTableKor_InfosAgentAvantAmberon.h"

#include "core/journal/DebugLogger.h"
#include "model/stored/NetTableAvantAmberon.h"
#include "model/tables/TableAmb_Coordonnees.h"

namespace vsm {

uint32_t CreerCoordonneesInfosAgentAvantAmberon(TNetXi& ANet, const TypeInfosAgentAvantAmberon& AInfos) {
    auto* coordonnees = TableDe<TXiCoordonnees>(ANet.BaseXi());
    if (!coordonnees)
        return 0;
    try {
        // Written into the contact details' table directly: their business
        // service is not part of this layer. The town and department would be
        // found from the old town label by the converter of towns and
        // departments, which this layer does not have yet: they stay empty.
        TypeCoordonnees c;
        coordonnees->InitialiserArticle(c);
        c.Adresse1 = AInfos.Adresse1;
        c.Adresse2 = AInfos.Adresse2;
        c.Adresse3 = AInfos.Adresse3;
        c.Adresse4 = AInfos.Adresse4;
        c.CodePostal = AInfos.CodePostal;
        c.NumeroPays = AInfos.NumeroPays;
        c.TelephoneFixe = AInfos.NumTelFixe;
        c.TelephonePortable = AInfos.TelephonePortable;
        c.SMSAutorise = AInfos.SMSAutorise;
        c.Email = AInfos.Email;
        c.EmailAutorise = !AInfos.Email.isEmpty();
        return coordonnees->Creer(c);
    } catch (const std::exception& e) {
        DebugLogger().logln(QStringLiteral("%1 : coordonnées %2 non reprises : %3")
                                .arg(ANet.Nom())
                                .arg(AInfos.Ident)
                                .arg(QString::fromUtf8(e.what())));
        return 0;
    }
}

void TNetInfosAgentKORAvant12_0_0::CompleterLecture(const TypeNetInfosAgentKORAvant12_0_0& ASource,
                                                    TypeInfosAgentAvantAmberon& ADestination, IPtr<IErreur>&,
                                                    uint8_t) {
    ADestination.TelephonePortable.Indicatif = ASource.NumTelPort.Indicatif;
    ADestination.TelephonePortable.Numero = ASource.NumTelPort.Numero;
    const uint32_t numero = CreerCoordonneesInfosAgentAvantAmberon(*this, ADestination);
    if (numero == 0)
        return;
    try {
        TranslaterAvantAmberon(*this, NomTranslateurInfosAgentEnCoordonnees, ASource.Ident,
                               TableDe<TXiCoordonnees>(BaseXi())->IdentDeNumero(numero));
    } catch (const std::exception& e) {
        DebugLogger().logln(QStringLiteral("%1 : %2 en double : %3")
                                .arg(Nom())
                                .arg(ASource.Ident)
                                .arg(QString::fromUtf8(e.what())));
    }
}

void ApresInstanciationInfosAgentAvantAmberon(TNetBase* ANetBase, TNetXi* ANet) {
    if (PreparerTableAvantAmberon<TXiInfosAgentAvantAmberon>(TInstanciateurInfosAgent::Description(), ANetBase,
                                                             ANet))
        AjouterTranslateurAvantAmberon(ANetBase, NomTranslateurInfosAgentEnCoordonnees);
}

} // namespace vsm
