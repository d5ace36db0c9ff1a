// Digests begun ahead of time: each is taken only for its own password.
#include "sina_parola_ozeti.h"

#include "accounts/ParolaOzeti.h"

#include <QTest>

void SinaParolaOzeti::ondenBaslananlar()
{
    const QString a = QStringLiteral("birinci parola"), b = QStringLiteral("ikinci parola");
    ParolaOzeti::OndenOlustur(a, 0);
    ParolaOzeti::OndenOlustur(b, 1);
    ParolaOzeti::OndenOlustur(a, 1);
    // Taken in another order than begun, and once more than begun.
    const QString ob = ParolaOzeti::Olustur(b), oa1 = ParolaOzeti::Olustur(a), oa2 = ParolaOzeti::Olustur(a),
                  oa3 = ParolaOzeti::Olustur(a);
    QVERIFY(oa1 != oa2 && oa2 != oa3 && oa1 != oa3);   // each its own salt
    const QString bastan = ParolaOzeti::Olustur(QStringLiteral("üçüncü"));
    for (const QString &ozet : {oa1, oa2, oa3})
        QVERIFY(ParolaOzeti::Dogrula(ozet, a) && !ParolaOzeti::Dogrula(ozet, b));
    QVERIFY(ParolaOzeti::Dogrula(ob, b) && !ParolaOzeti::Dogrula(ob, a));

    // A check begun ahead answers for its own pair only.
    ParolaOzeti::OndenDogrula(bastan, a, 0);
    ParolaOzeti::OndenDogrula(bastan, QStringLiteral("üçüncü"), 1);
    QVERIFY(!ParolaOzeti::Dogrula(bastan, a));
    QVERIFY(!ParolaOzeti::Dogrula(bastan, QStringLiteral("ÜÇÜNCÜ")));
    QVERIFY(ParolaOzeti::Dogrula(bastan, QStringLiteral("üçüncü")));
}

QTEST_GUILESS_MAIN(SinaParolaOzeti)
