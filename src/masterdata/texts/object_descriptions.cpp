/*
 * Supplies the descriptions of goods, which the game's texts call heritage, and of dresses, in
 * both languages. The goods rows are joined with empty texts for lands and trees into one
 * dictionary of object descriptions, while the dress rows fill a dictionary of their own. The
 * names come from other tables with the same keys, so a new object needs a row in both places. The
 * texts are fixed and hold no placeholders; an object's effect is worded by the ability texts
 * instead.
 */
#include "masterdata/texts/text_rows.hpp"

namespace qm::texts {

// Rows are found by id, so their order and numbering carry no meaning for a lookup: Gd_Tree4
// stands before Gd_Tree1. Ids are also broader than the texts, as Gd_Building4 is an observatory
// and Gd_Crystal2 a raindrop. Long texts are split into adjacent literals, which C++ joins with
// nothing between them, so an English piece must end in a space, as in "hung out to dry. " for
// Gd_House2; Japanese pieces need none. Mind the comma between the columns: without it the two
// texts would join into one and the row would be a text short.
Rows<ObjId> GoodsDescriptions() {
    // clang-format off
    return {
        {ObjId::Gd_House1,
         "Moss has taken the thatch and the chimney leans. Someone left the lamp on in the window.",
         "かやぶき屋根は苔に覆われ、煙突も傾いた。窓の灯りだけが、今もともっている。"},
        {ObjId::Gd_DeadTree1, "The dead tree has not power already.", "力なく枯れてしまった木。"},
        {ObjId::Gd_Tower1,
         "A lookout on long stilts, with a ladder and a little bell. It keeps watch while you are away.",
         "長い脚に、はしごと小さな鐘。あなたの留守中も、ずっと海を見張っている。"},
        {ObjId::Gd_RoundTree1,
         "Clipped into a ball for so long that it forgot any other shape. Its roots have cracked the pot.",
         "丸く刈られ続けて、ほかの形を忘れてしまった。根はとうに鉢を割っている。"},
        {ObjId::Gd_House2,
         "A steep plank roof that reaches the ground, and nets hung out to dry. "
         "The gulls still call at suppertime.",
         "地面まで届く三角屋根と、干したままの網。夕飯どきには、今もカモメがやって来る。"},
        {ObjId::Gd_Inn1,
         "The timbered upper floor juts over the door, where a sign creaks beside a lantern. "
         "There are always rooms free.",
         "張り出した木組みの二階の下で、看板とランタンが揺れている。いつでも空室あり。"},
        {ObjId::Gd_House3,
         "Stones stacked round like a beehive, with a low door and a stovepipe. It has never let in a drop.",
         "蜂の巣のように丸く積んだ石に、低い戸口と細い煙突。雨漏りだけはしたことがない。"},
        {ObjId::Gd_Straw1,
         "A scarecrow in a straw hat minds the last harvest, waiting for a day dry enough to bring it in.",
         "麦わら帽子のかかしが、最後の収穫の番をしている。取り込める晴れの日を待ちながら。"},
        {ObjId::Gd_Tree4,
         "Tier upon tier of dark needles, pointing at the clouds. The ground beneath it stays dry.",
         "幾重にも枝を重ねて、まっすぐ雲を指す。根もとは雨宿りにちょうどいい。"},
        {ObjId::Gd_Stairs1,
         "Its stones were carted off for other walls. What is left is a grand staircase to nowhere.",
         "石はよその壁に使われてしまった。残ったのは、どこへも続かない立派な階段。"},
        {ObjId::Gd_Stairs2, "It was destroyed by the typhoon.", "整備されなくなり、壊れてしまった橋。"},
        {ObjId::Gd_Windmill1,
         "There is no grain left to grind, but nobody has told the patched old sails.",
         "挽く麦はもうないのに、つぎはぎの羽根は今日も律儀に回っている。"},
        {ObjId::Gd_Building1,
         "A flat-roofed brick office with a striped awning. The red postbox is full of letters and wrens.",
         "平屋根のレンガ造りに、しま模様の日よけ。赤いポストの中は、手紙と小鳥でいっぱい。"},
        {ObjId::Gd_Tower2,
         "Ivy climbs its red and white bands. The lamp still turns for ships that no longer come.",
         "紅白のしま模様をツタがのぼる。もう来ない船のために、灯りは回り続ける。"},
        {ObjId::Gd_Warehouse1,
         "Crates and barrels spill from under its arched, rusty roof. The rain plays it like a drum.",
         "錆びたかまぼこ屋根の下から、木箱と樽があふれている。雨の日はいい音で鳴る。"},
        {ObjId::Gd_RainTree1,
         "It opens its wide blue crown like an umbrella. "
         "Drops hang from the rim long after the rain has passed.",
         "青い葉を傘のように広げる木。雨が上がっても、ふちにはしずくが下がっている。"},
        {ObjId::Gd_BrownTree1,
         "The sea wind has combed its russet leaves all to the same side. For this tree it is always autumn.",
         "赤茶の葉は、潮風で片側へなびいたまま。この木だけは、いつまでも秋。"},
        {ObjId::Gd_Tree1,
         "It washed ashore as a coconut. Its curved trunk still leans towards somewhere warmer.",
         "ヤシの実のまま流れ着いた。曲がった幹は、今も暖かい故郷のほうを向いている。"},
        {ObjId::Gd_Tree3,
         "Its long branches hang like a curtain around an empty bench. It is not sad, only wet.",
         "長い枝が、誰もいないベンチをすだれのように包む。泣いてはいない。濡れているだけ。"},
        {ObjId::Gd_BigStone1,
         "A vast mossy slab laid across standing stones. Nobody knows who lifted it, "
         "or who was coming to dinner.",
         "立ち石の上に渡された、苔むす大岩。誰が載せたのか、誰を招いたのかは分からない。"},
        {ObjId::Gd_Tree5,
         "A bottle-shaped trunk with a tuft of twigs on top. It is saving water for a drought, "
         "just in case.",
         "とっくりのような幹に、ちょこんと枝葉。この雨の島で、日照りに備えて水をためている。"},
        {ObjId::Gd_MagicTree1,
         "Glowing fruit dangles from the curled boughs of its spiral trunk. Gulls steer home by it.",
         "ねじれた幹の巻き枝に、光る実がぶら下がる。カモメはこの灯りを目印に帰ってくる。"},
        {ObjId::Gd_SupperMarket1,
         "Trolleys rust beneath the tall sign, and trees have come up through the roof. "
         "The greens have never been fresher.",
         "高い看板の下でカートは錆び、屋根からは木が伸びた。青物の鮮度は開店以来いちばん。"},
        {ObjId::Gd_CastleRuins1,
         "A round keep, a gate and crumbling battlements. It held off every army, "
         "then surrendered to the ivy.",
         "円い主塔と城門、崩れかけた城壁。どんな軍勢も退けた城は、ツタに明け渡された。"},
        {ObjId::Gd_Building2,
         "Under the pointed copper roof, the hands stopped just before teatime. Nobody has been late since.",
         "とがった銅屋根の下で、針はお茶の時間の手前で止まった。それきり遅刻した者はいない。"},
        {ObjId::Gd_Helicopter1,
         "It landed to wait out the rain, and vines tied down its skids. "
         "The drooping rotor still stirs in the wind.",
         "雨宿りに着陸したきり、脚をツルに取られてしまった。垂れた羽根が、ときどき風で回る。"},
        {ObjId::Gd_Boat1,
         "It lies tilted on the rocks with its ragged sail set, as if the next tide might do it.",
         "破れた帆を張ったまま、岩の上で傾いている。次の満ち潮こそは、と思っているらしい。"},
        {ObjId::Gd_Building3,
         "Rows of balconies under a rooftop water tank. Every flat is let, to ferns and gulls.",
         "ずらりと並ぶベランダと、屋上の給水タンク。シダとカモメで、ただいま満室。"},
        {ObjId::Gd_Building4,
         "A brass telescope peers out of the split dome, still hoping for a gap in the clouds.",
         "ドームのすき間から真鍮の望遠鏡がのぞく。雲の切れ間を、今も待っている。"},
        {ObjId::Gd_Church2,
         "Only the bell gable and a row of arches stand. A young birch has taken the front pew.",
         "残ったのは、鐘を吊るした壁とアーチだけ。いちばん前の席には白樺の若木が座っている。"},
        {ObjId::Gd_Boat2,
         "The ferry with the tall funnel and the red wheels. Its last passengers were seeds, "
         "and they stayed aboard.",
         "高い煙突と赤い外輪の渡し船。最後の乗客は草の種で、そのまま住みついた。"},
        {ObjId::Gd_Church1,
         "Between its soaring spires the rose window glows at dusk. The rain sings in place of the choir.",
         "そびえる尖塔のあいだで、日暮れにバラ窓が輝く。聖歌隊のかわりに雨が歌う。"},
        {ObjId::Gd_OilRefinery1,
         "Round tanks, striped chimneys and a tangle of pipes. "
         "It is hard to say where the pipes end and the vines begin.",
         "丸いタンクに、しま模様の煙突、入り組んだ配管。どこまでが管で、どこからがツルなのか。"},
        {ObjId::Gd_Plane1,
         "It rests on its belly with a broken wing and a tree through the cabin. "
         "The flight is delayed indefinitely.",
         "翼を折って腹ばいになり、客室からは木が生えた。出発時刻は未定です。"},
        {ObjId::Gd_RuinsBuilding1,
         "A tree burst from its bare top girders and sent roots down the glass. Now each holds the other up.",
         "むき出しの鉄骨から木が伸び、根はガラスの壁を伝って地面へ。今では互いに支え合っている。"},
        {ObjId::Gd_Ship1,
         "Its hull is split and its tall masts have come into leaf. A lantern still burns on the high stern.",
         "船腹は裂け、高いマストには若葉が芽吹いた。船尾のランタンは、まだ消えていない。"},
        {ObjId::Gd_Mine1,
         "A winding wheel towers over the dark tunnel. On the rails, "
         "a cart of glittering ore waits for the next shift.",
         "暗い坑道の上にそびえる巻き上げやぐら。光る鉱石を積んだトロッコが、次の当番を待っている。"},
        {ObjId::Gd_Graveyard1,
         "Behind an iron gate, headstones lean together among cypresses and pale lights. "
         "The flowers bring themselves.",
         "鉄の門の奥、糸杉と淡い灯のあいだで墓石が寄り添う。供える花は、ひとりでに咲く。"},
        {ObjId::Gd_Tree2,
         "Wooden props bear its wide boughs and a sacred rope rings its trunk. "
         "No rain has ever stripped it of blossom.",
         "しめ縄を巻いた幹から、支柱に預けた大枝が広がる。どんな雨にも、この花は散りきらない。"},
        {ObjId::Gd_Mushroom1,
         "A spotted cap as broad as a roof, with little ones huddled under its glowing gills. "
         "It adores the weather here.",
         "屋根ほどもある水玉の傘。光るひだの下には子どもたちが集まる。この島の天気が大好き。"},
        {ObjId::Gd_Tomb1,
         "A colossal sword stands in the tomb, a golden crown hung on its hilt. "
         "The rain has washed away the name.",
         "石の墓に突き立つ巨大な剣と、柄に掛かった金の冠。名前は雨が洗い流してしまった。"},
        {ObjId::Gd_Crystal1,
         "A crystal whose energy on the island is condensed.",
         "島のエネルギーが凝縮されたきれいなクリスタル。"},
        {ObjId::Gd_Crystal2,
         "The first raindrop ever to fall on the island. "
         "It hangs above its rippling basin and has yet to land.",
         "島にはじめて降った雨のひとしずく。波紋の立つ水盤の上に浮かび、まだ落ちてこない。"},
        {ObjId::Gd_Crystal3,
         "Red spikes burst from black rock like a frozen bonfire. Raindrops hiss where they touch it.",
         "黒い岩から、たき火のように噴き出した赤い結晶の群れ。雨粒が触れると、じゅっと鳴る。"},
        {ObjId::Gd_Crystal4,
         "It lay among roots so long that it learned to branch. Its glassy leaves chime in the wind.",
         "根のあいだで眠るうちに、枝分かれを覚えた結晶。透きとおった葉が、風にちりんと鳴る。"},
        {ObjId::Gd_MagicShrine1,
         "A great pearl floats within a vermilion gate, circled by curling waves. "
         "The sea breathes in time with it.",
         "朱の鳥居の中、逆巻く波に囲まれて大きな真珠が浮かぶ。海はこの珠に合わせて満ち引きする。"},
        {ObjId::Gd_Crystal5,
         "A floating crescent with splinters of star in orbit. It stands in for the moon on cloudy nights.",
         "星のかけらを従えて浮かぶ、紫の三日月。曇った夜には、月の代わりをつとめる。"},
        {ObjId::Gd_MagicShrine2,
         "Within a ring of white pillars, a golden brazier holds a flame that no downpour has put out.",
         "白い円柱の輪の中で、金の火皿が燃えている。どんな土砂降りにも消えたことがない。"},
        {ObjId::Gd_MagicShrine3,
         "A lightning bolt caught as it struck, held between the stone horns of an altar. "
         "It still grumbles before a storm.",
         "落ちた瞬間に、祭壇の石の角に捕らえられた稲妻。嵐の前には、今も低くうなる。"},
    };
    // clang-format on
}

// The key is a DressId although its name begins with Tr_ like the tree ids, so this row cannot be
// found through the object descriptions. It is gathered alone into the dress dictionary, apart
// from the dress names, and a further dress needs a row in each of the two tables.
Rows<DressId> DressDescriptions() {
    // clang-format off
    return {
        {DressId::Tr_BigTree_Dead,
         "いつか青い葉をつける日はくるのだろうか。",
         "「大樹」を着せ替えることが出来る。"},
    };
    // clang-format on
}

}  // namespace qm::texts
