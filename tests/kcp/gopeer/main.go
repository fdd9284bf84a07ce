// An independent KCP endpoint for the interoperability test: kcp-go on a loopback UDP
// socket, configured like our frame link, echoing every message it receives. It
// prints its port on the first line, drops outgoing datagrams with the given
// probability, and exits on its own after the time-out.
package main

import (
	"flag"
	"fmt"
	"math/rand"
	"net"
	"os"
	"time"

	"github.com/xtaci/kcp-go"
)

func main() {
	conv := flag.Uint("conv", 0x11223344, "conversation id")
	loss := flag.Float64("loss", 0, "probability of dropping an outgoing datagram")
	seed := flag.Int64("seed", 7, "random seed for the loss")
	timeout := flag.Duration("timeout", 60*time.Second, "exit after this long")
	flag.Parse()

	conn, err := net.ListenUDP("udp4", &net.UDPAddr{IP: net.IPv4(127, 0, 0, 1), Port: 0})
	if err != nil {
		fmt.Fprintln(os.Stderr, err)
		os.Exit(1)
	}
	fmt.Println(conn.LocalAddr().(*net.UDPAddr).Port)

	var remote *net.UDPAddr
	rng := rand.New(rand.NewSource(*seed))
	k := kcp.NewKCP(uint32(*conv), func(buf []byte, size int) {
		if remote == nil || rng.Float64() < *loss {
			return
		}
		conn.WriteToUDP(buf[:size], remote)
	})
	k.NoDelay(1, 10, 1, 1)
	k.WndSize(256, 256)
	k.SetMtu(470)

	deadline := time.Now().Add(*timeout)
	buf := make([]byte, 65536)
	msg := make([]byte, 1<<20)
	for time.Now().Before(deadline) {
		conn.SetReadDeadline(time.Now().Add(time.Millisecond))
		for {
			n, addr, err := conn.ReadFromUDP(buf)
			if err != nil {
				break
			}
			remote = addr
			k.Input(buf[:n], true, false)
			conn.SetReadDeadline(time.Now().Add(20 * time.Microsecond))
		}
		for {
			m := k.Recv(msg)
			if m < 0 {
				break
			}
			k.Send(msg[:m])
		}
		k.Update()
	}
}
