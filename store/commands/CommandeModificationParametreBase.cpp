#include "store/commands/CommandeModificationParametreBase.h"

#include "core/meta/Flux.h"
#include "store/net/NetDonnee.h"
#include "store/xi/ExceptionsNet.h"

namespace vsm {

namespace {

[[noreturn]] void ErreurLectureMP(const QString& AMessage) {
    throw EExceptionLectureStream(IPtr<IResultat>(Creer<TErreur>(AMessage)->InterfaceResultat()));
}

} // namespace

constinit const TClasseCommandeModification TCommandeModificationParametreBase::Classe = {
    {{"TCommandeModificationParametreBase", &TCommandeModification::Classe},
     &detail::CreerObjetSerialisable<TCommandeModificationParametreBase>,
     nullptr}};

TCommandeModificationParametreBase::TCommandeModificationParametreBase(TCustomNetDonnee* ACible,
                                                                       const TArrayParametres& AParametres,
                                                                       int32_t ANumeroParametre, const QString& ACle)
    : TCommandeModification(ACible, ActionsCommandeToutes), FCle(ACle), FNumeroParametre(ANumeroParametre) {
    for (const IPtr<ICustomParametre>& p : AParametres)
        if (p)
            Ajouter(p->GetNom(), p);
}

TCommandeModificationParametreBase::~TCommandeModificationParametreBase() = default;

void TCommandeModificationParametreBase::Ajouter(const QString& ANom, const IPtr<ICustomParametre>& AParametre) {
    FParametres.Ajouter(ANom, AParametre);
    for (auto& entree : FOrdre)
        if (entree.first == ANom) {
            entree.second = AParametre;
            return;
        }
    FOrdre.emplace_back(ANom, AParametre);
}

IPtr<IMetaInfo> TCommandeModificationParametreBase::GetMetaInfoAlias() {
    return DeclarerAlias(GuidAlias, QStringLiteral("MP"));
}

void TCommandeModificationParametreBase::Declarer() { DeclarerClasse(&Classe); }

void TCommandeModificationParametreBase::EcrireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TCommandeModification::EcrireCommande(AFormatter, AFormat);
    AFormatter->EcrireChaine(FCle);
    AFormatter->EcrireInteger(FNumeroParametre);
    AFormatter->EcrireInteger(int32_t(FOrdre.size()));
    for (const auto& [nom, parametre] : FOrdre) {
        AFormatter->EcrireChaine(nom);
        AFormatter->EcrireInterface(parametre.get(), &TFSElements);
    }
}

void TCommandeModificationParametreBase::LireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TCommandeModification::LireCommande(AFormatter, AFormat);
    AFormatter->LireChaine(FCle);
    AFormatter->LireInteger(FNumeroParametre);
    int32_t nombre = 0;
    AFormatter->LireInteger(nombre);
    // Each entry takes at least a name's length and a class name's length.
    TFlux* flux = AFormatter->Flux();
    if (nombre < 0 || (flux && int64_t(nombre) * 8 > flux->Restant()))
        ErreurLectureMP(QStringLiteral("Commande MP : nombre de paramètres incorrect (%1)").arg(nombre));
    for (int32_t i = 0; i < nombre; ++i) {
        QString nom;
        AFormatter->LireChaine(nom);
        IPtr<IInterface> objet = AFormatter->LireInterface(&TFSElements);
        IPtr<ICustomParametre> parametre = Supports<ICustomParametre>(objet);
        if (!parametre) {
            LibererObjetLu(objet);
            ErreurLectureMP(QStringLiteral("Commande MP : le paramètre %1 n'est pas un paramètre").arg(nom));
        }
        parametre->GetObjet()->SetNom(nom);
        Ajouter(nom, parametre);
    }
}

} // namespace vsm
